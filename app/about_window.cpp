/*
 * Builds the About dialog and picks the model name it shows for an instrument type.
 * about_model_text looks the type up in a table and falls back to the no-instrument entry. The
 * constructor sets up the generated form, freezes its size, makes the dialog application-modal and
 * self-deleting, then puts in the model text and the logo and website links. Clicking a link goes
 * through maker_web_page::open with the stored address, and there are links only when that address
 * is not empty.
 */
#include "about_window.h"

#include "instrument_types.h"
#include "maker_web_page.h"
#include "ui_about_window.h"

#include <QIcon>

namespace {

// Indexed by instrument type, so the order must follow the type numbering. The size is
// instrument_type_count, so an extra string fails to compile.
const char *const model_texts[instrument_type_count] = {
    "No instrument", "QK5230", "QK5140", "QK5140D", "QK7210", "QK6140", "QK6150", "QK6151", "QK5361",
    "QK5371", "QK5391", "QK5360-HUB", "QK6160", "QK6120", "QK6121", "QK6130", "QK6131",
};

const char logo_image[] =
    "<img src=\":/Company_Logo/Icon/Logo/KVA_LOGO_About.png\" width=\"200\" height=\"58\"/>";

} // namespace

QString about_model_text(int instrument_type)
{
    // For example, -1 or instrument_type_count takes instrument_none's entry, which keeps the
    // index inside the table.
    if (instrument_type < 0 || instrument_type >= instrument_type_count)
        instrument_type = instrument_none;
    return QString::fromLatin1(model_texts[instrument_type]);
}

About_Window::About_Window(QWidget *parent, const QString &model_text)
    : QDialog(parent)
    , ui(new Ui::About_Window)
    , web_address(maker_web_page::address())
{
    ui->setupUi(this);
    setWindowIcon(QIcon(QStringLiteral(":/Company_Logo/Icon/Logo/KVA_LOGO.ico")));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // Runs after setupUi, so the size the form gave becomes both the minimum and the maximum.
    setFixedSize(size());
    setWindowModality(Qt::ApplicationModal);
    // Any close() deletes the dialog, and the destructor then frees ui, so no caller may keep the
    // pointer after closing it.
    setAttribute(Qt::WA_DeleteOnClose);
    ui->Instrument_Name_Lable->setText(model_text);
    show_web_links();
}

About_Window::~About_Window()
{
    delete ui;
}

// Both links lead to the configured address only; without one the logo is a plain picture.
void About_Window::show_web_links()
{
    const QString image = QString::fromLatin1(logo_image);
    if (web_address.isEmpty()) {
        ui->Logo_label->setText(image);
        ui->Website_label->clear();
        return;
    }
    // The href is fully encoded and then HTML-escaped so it cannot end the attribute early. The
    // visible text is the display form, also escaped.
    const QString href = web_address.toString(QUrl::FullyEncoded).toHtmlEscaped();
    ui->Logo_label->setText(QStringLiteral("<a href=\"%1\">%2</a>").arg(href, image));
    ui->Website_label->setText(QStringLiteral("<a href=\"%1\"><span style=\"color:#0000ff;\">%2</span></a>")
                                   .arg(href, web_address.toDisplayString().toHtmlEscaped()));
    for (QLabel *label : {ui->Logo_label, ui->Website_label}) {
        label->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
        // The label does not open the URL itself. The slot opens web_address. Calling this method
        // a second time would add a second connection per label.
        label->setOpenExternalLinks(false);
        connect(label, &QLabel::linkActivated, this, [this] { maker_web_page::open(web_address); });
    }
}

void About_Window::on_Cancel_Button_clicked()
{
    close();
}

void About_Window::window_close_hanle()
{
    close();
}
