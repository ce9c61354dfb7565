#include "service_window.h"

#include "bias_table_entries.h"
#include "typed_value_entry.h"

#include <QIcon>
#include <QLineEdit>
#include <QWidget>

void setup_service_window(QWidget *window)
{
    window->setWindowIcon(QIcon(QStringLiteral(":/Company_Logo/Icon/Logo/KVA_LOGO.ico")));
    window->setWindowFlags((window->windowFlags() | Qt::Window) & ~Qt::WindowContextHelpButtonHint);
    window->setFixedSize(window->width(), window->height());
    window->setWindowModality(Qt::ApplicationModal);
    window->setAttribute(Qt::WA_DeleteOnClose);
}

// A window going from the screen (closed) takes the focus from its edit while it is still shown
// but already marked hidden: that ends no entry, so a value never typed is not sent.
std::optional<quint8> take_bias_entry(QLineEdit *edit)
{
    const QWidget *window = edit->window();
    if ((window->isVisible() && window->isHidden()) || !finished_entry_edit(edit))
        return std::nullopt;
    const std::optional<quint8> value = read_bias_value(edit->text());
    if (value)
        show_bias_entry(edit, *value);
    else
        restore_shown_text(edit);
    return value;
}

void show_bias_entry(QLineEdit *edit, quint8 value)
{
    edit->setText(QString::number(value));
}
