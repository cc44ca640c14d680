#pragma once

#include <QLocale>
#include <QString>

#include "Exception.h"

// The program's texts in the user's language: its own catalogue, compiled into the program, and
// Qt's, for the texts that are Qt's own (a line edit's menu, a message box's buttons), so that
// they read as in every other Qt program. Chosen from the locale; a language with no catalogue
// is English. The window stays left to right in every language: its layout places each control,
// and its arrows point at the fields they name.

// Loads the catalogues of `locale`'s language, in place of any loaded before. Needs no
// application: an error on standard error before there is one is translated too.
void LoadTranslations(const QLocale& locale = QLocale::system());
// Installs them into the running application, so that every translate() finds them.
void InstallTranslations();

// A text in the user's language, with or without a running application.
QString Translated(const char* context, const char* text);
// An error's message in the user's language, its arguments in place.
QString TranslatedMessage(const Exception& error);
