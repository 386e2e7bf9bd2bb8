// Addresses of the maker's web pages and support mail that the dialogs and the main window
// open. They are deployment configuration: build-time CMake cache values (neutral defaults),
// each overridable at run time by an environment variable of the same name.
#pragma once

#include <QString>
#include <QUrl>

namespace HelpLinks {

// The maker's web site, without trailing "/" (LUMETRA_WEB_BASE_URL).
QString webBaseUrl();
// The legal page the About window's "Licence" opens (LUMETRA_LEGAL_URL).
QUrl legalPage();
// The quick-start guide PDF for a language code: French for "fr", English otherwise
// (LUMETRA_QSG_FR_URL, LUMETRA_QSG_EN_URL).
QUrl quickStartGuide(const QString &languageCode);
// The web start page: web base + "/fr/demarrer" for "fr", + "/start" otherwise.
QUrl startPage(const QString &languageCode);
// The maker's page on the outside help-centre service (LUMETRA_HELP_SERVICE_URL).
QUrl helpServicePage();
// Support mail address (LUMETRA_SUPPORT_MAIL).
QString supportMailAddress();

// The system locale's language code: its name up to the first "_".
QString systemLanguageCode();

} // namespace HelpLinks
