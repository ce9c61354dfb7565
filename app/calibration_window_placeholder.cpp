/*
 * A fixed-size modal dialog that says the bias calibration for a model is not available. It
 * deletes itself when closed. The model name comes from about_model_text, so a type outside the
 * table reads as the no-instrument text.
 */
#include "calibration_window_placeholder.h"

#include "about_window.h"
#include "instrument_types.h"

#include <QIcon>
#include <QLabel>
#include <QVBoxLayout>

calibration_window_placeholder::calibration_window_placeholder(QWidget *parent, int instrument_type)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("calibration_window_placeholder"));
    setWindowTitle(tr("Bias Calibration"));
    setWindowIcon(QIcon(QStringLiteral(":/Company_Logo/Icon/Logo/KVA_LOGO.ico")));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowModality(Qt::ApplicationModal);
    setAttribute(Qt::WA_DeleteOnClose);
    auto *text = new QLabel(tr("The bias calibration of the %1 is not available in this version.")
                                .arg(about_model_text(instrument_type)),
                            this);
    text->setStyleSheet(QStringLiteral("font-size: 13px; color: rgb(70, 80, 98);"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->addWidget(text);
    // Fixing the size after the layout is added makes 420 x 100 both the minimum and the maximum,
    // whatever the text needs.
    setFixedSize(420, 100);
}
