#include "Translations.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <optional>

namespace {

struct TCatalogues {
    QTranslator own;
    QTranslator qt;
    bool installed = false;
    std::optional<QString> locale;  // whose catalogues are loaded
};

// Never destroyed: a catalogue that an exit handler could still read goes with the process.
TCatalogues& Catalogues() {
    static auto* catalogues = new TCatalogues;
    return *catalogues;
}

}  // namespace

void LoadTranslations(const QLocale& locale) {
    TCatalogues& catalogues = Catalogues();
    // The command line and the application both ask at start: read once.
    if (catalogues.locale == locale.name()) {
        if (QCoreApplication::instance()) InstallTranslations();
        return;
    }
    if (catalogues.installed && QCoreApplication::instance()) {
        QCoreApplication::removeTranslator(&catalogues.own);
        QCoreApplication::removeTranslator(&catalogues.qt);
        catalogues.installed = false;
    }
    // Each falls back to nothing, which is English, when the language has no catalogue.
    if (!catalogues.own.load(locale, QStringLiteral("tarnix"), QStringLiteral("_"), QStringLiteral(":/i18n")))
        (void)catalogues.own.load(QString());
    if (!catalogues.qt.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        (void)catalogues.qt.load(QString());
    catalogues.locale = locale.name();
    if (QCoreApplication::instance()) InstallTranslations();
}

void InstallTranslations() {
    TCatalogues& catalogues = Catalogues();
    if (!catalogues.installed) {
        QCoreApplication::installTranslator(&catalogues.qt);
        QCoreApplication::installTranslator(&catalogues.own);
        catalogues.installed = true;
    }
    // Qt's catalogue of a right-to-left language turns the application's layout around.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) QGuiApplication::setLayoutDirection(Qt::LeftToRight);
}

QString Translated(const char* context, const char* text) {
    TCatalogues& catalogues = Catalogues();
    QString translated = catalogues.own.translate(context, text);
    if (translated.isEmpty()) translated = catalogues.qt.translate(context, text);
    return translated.isEmpty() ? QString::fromUtf8(text) : translated;
}

QString TranslatedMessage(const Exception& error) {
    if (!error.Text()) return QString::fromStdString(error.Message());
    const QString text = Translated(Exception::kContext, error.Text());
    const auto& arguments = error.Arguments();
    // In one pass, so that an argument that holds "%2" stays as it is.
    QString message;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype n = text[i] == u'%' && i + 1 < text.size() ? text[i + 1].digitValue() - 1 : -1;
        if (n >= 0 && static_cast<std::size_t>(n) < arguments.size()) {
            message += QString::fromStdString(arguments[static_cast<std::size_t>(n)]);
            ++i;
        } else {
            message += text[i];
        }
    }
    return message;
}
