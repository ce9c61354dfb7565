#pragma once

// The sweeper window as the main window connects it to the QK6160 window: it hears the
// demodulator settings the window takes, and pushes back values it has set on the instrument.

#include <QList>
#include <QObject>
#include <QPair>

class sweeper_stub : public QObject
{
    Q_OBJECT

public:
    // Each value and code heard, in order.
    QList<QPair<double, int>> received;

signals:
    void Send_Lockin_Parameters_Update_Display(double set_value, uchar data_type);

public slots:
    void function_callback_data_display_update(double set_value, uchar data_type)
    {
        received << qMakePair(set_value, int(data_type));
    }
};
