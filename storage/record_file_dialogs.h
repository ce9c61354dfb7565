#ifndef RECORD_FILE_DIALOGS_H
#define RECORD_FILE_DIALOGS_H

#include <QString>

class QWidget;

// The dialogs behind the windows' record file seams: the save dialog ("另存为", the ".csv" and
// ".dat" filter) answering the chosen name, with the chosen filter's type added to a name given
// without one, or nothing; and the warning that a file could not be written. GUI thread.
QString ask_record_file(QWidget *parent, const QString &offered_name);
void show_record_failure_box(QWidget *parent, const QString &text);

#endif
