#ifndef SERVICE_WINDOW_H
#define SERVICE_WINDOW_H

// What both bias windows share: their window settings and the way an edit's entry is taken.
// GUI thread only.

#include <QtGlobal>

#include <optional>

class QLineEdit;
class QWidget;

// The maker's icon, no context-help button, fixed at its present size, application-modal and
// deleted on close; a window with a parent stays a top-level window.
void setup_service_window(QWidget *window);

// The offset a finished edit holds, once the focus guard lets its entry through: the edit then
// shows the number as the program writes it ("077" shows "77"), its new last good value. Nothing
// while the focus was only taken away or the window is gone from the screen, and nothing for a
// text that is no offset, which gives the edit its last good value back.
std::optional<quint8> take_bias_entry(QLineEdit *edit);

// The edit shows `value`, which becomes its last good value.
void show_bias_entry(QLineEdit *edit, quint8 value);

#endif
