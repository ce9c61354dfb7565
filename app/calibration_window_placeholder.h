#ifndef CALIBRATION_WINDOW_PLACEHOLDER_H
#define CALIBRATION_WINDOW_PLACEHOLDER_H

#include <QDialog>

// Stands in for the bias calibration windows of the QK6140, QK6150, QK6151 and the PXIe
// lock-ins until the service windows exist: a modal dialog that says so and deletes itself
// when closed.
class calibration_window_placeholder : public QDialog
{
    Q_OBJECT

public:
    calibration_window_placeholder(QWidget *parent, int instrument_type);
};

#endif
