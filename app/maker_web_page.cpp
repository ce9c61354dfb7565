/*
 * Reads the maker web address from the settings file and accepts only http or https URLs that have
 * a host. It opens that address either with QDesktopServices or with a replacement function kept
 * in a function-local static.
 */
#include "maker_web_page.h"

#include "settings_file.h"

#include <QDesktopServices>
#include <QSettings>
#include <QtDebug>

namespace maker_web_page {

namespace {

opener &active_opener()
{
    // Built on first use; it stays empty until set_opener installs a function.
    static opener replacement;
    return replacement;
}

} // namespace

QUrl address_from_setting(const QString &value)
{
    const QString text = value.trimmed();
    if (text.isEmpty())
        return QUrl();
    // StrictMode makes malformed text invalid rather than repairing it, so the isValid() check
    // below rejects it.
    const QUrl url(text, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        qWarning().noquote() << "Maker web page: ignoring" << text << "(not an http or https address)";
        return QUrl();
    }
    return url;
}

QUrl address()
{
    const QSettings settings(SettingsFile::settings_file_path(settings_file_name), QSettings::IniFormat);
    return address_from_setting(settings.value(address_key).toString());
}

void open(const QUrl &url)
{
    if (url.isEmpty())
        return;
    if (active_opener())
        active_opener()(url);
    else
        QDesktopServices::openUrl(url);
}

void set_opener(opener replacement)
{
    active_opener() = std::move(replacement);
}

} // namespace maker_web_page
