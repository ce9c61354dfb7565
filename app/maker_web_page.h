#ifndef MAKER_WEB_PAGE_H
#define MAKER_WEB_PAGE_H

#include <QString>
#include <QUrl>

#include <functional>

// The maker's web page, opened from the Help menu and the About window. No address is built
// in: it is the value of key "Website" in group "Maker" of the settings file
// "Kelvara_Console.ini" (kept where the model settings files are). Only an http or https
// address with a host counts; anything else means there is none.
namespace maker_web_page {

inline const QString settings_file_name = QStringLiteral("/Kelvara_Console.ini");
inline const QString address_key = QStringLiteral("Maker/Website");

// The address as the settings file holds it now; empty when there is none.
QUrl address();
// The address that a settings value stands for; empty when the value is not usable.
QUrl address_from_setting(const QString &value);

// Opens the page in the system's browser (QDesktopServices); an empty address does nothing.
void open(const QUrl &url);

// Stands in for the browser (tests); an empty function restores it.
using opener = std::function<void(const QUrl &url)>;
void set_opener(opener replacement);

} // namespace maker_web_page

#endif
