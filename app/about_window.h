#ifndef ABOUT_WINDOW_H
#define ABOUT_WINDOW_H

#include <QDialog>
#include <QString>
#include <QUrl>

namespace Ui {
class About_Window;
}

// The model name the About window shows for a connect_instrument_type: "No instrument" for 0,
// and for any value outside 0 to 16.
QString about_model_text(int instrument_type);

// The modal About dialog: the maker's logo, the connected model's name and the maker's
// contact lines. It deletes itself when closed, by its Cancel button, the window's close
// control or window_close_hanle() (the main window connects the link's disconnect to it).
class About_Window : public QDialog
{
    Q_OBJECT

public:
    About_Window(QWidget *parent, const QString &model_text);
    ~About_Window() override;

public slots:
    void window_close_hanle();

private slots:
    void on_Cancel_Button_clicked();

private:
    void show_web_links();

    Ui::About_Window *ui;
    QUrl web_address;  // empty: no web page to link to
};

#endif
