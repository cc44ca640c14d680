// The window in its users' languages: under a locale whose catalogue the program has, what
// screen readers hear, the tooltips and the errors are that language's; the field's menu is in
// Qt's own words, as a QLineEdit's is; the window stays left to right; under a locale with no
// catalogue, all of it is English.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <memory>

#include "AnsiCodePage.h"
#include "Translations.h"
#include "Unit1.h"

namespace {

// A menu's entries as they read, without their shortcuts.
QStringList Entries(QMenu* menu) {
    QStringList entries;
    for (QAction* action : menu->actions())
        if (!action->isSeparator()) entries << action->text().section(QLatin1Char('\t'), 0, 0);
    return entries;
}

struct InLocale {
    explicit InLocale(const char* name) { LoadTranslations(QLocale(QString::fromLatin1(name))); }
    ~InLocale() { LoadTranslations(QLocale(QLocale::English)); }
};

TEST(Translations, TheWindowSpeaksTheLocalesLanguage) {
    SetAnsiCodePage(1251);
    struct Case {
        const char* locale;
        bool translated;  // the program has a catalogue for it
    };
    for (const Case& c : {Case{"ru_RU", true}, Case{"he_IL", true}, Case{"sw_KE", false}}) {
        const InLocale locale(c.locale);
        const TForm1 form(nullptr);
        QApplication::processEvents();  // the language change the catalogues post
        const QString name = form.Edit1->accessibleName();
        if (c.translated) {
            EXPECT_NE(name, QStringLiteral("ANSI text")) << c.locale;
            EXPECT_EQ(name, Translated("TForm1", "ANSI text")) << c.locale;
            EXPECT_NE(form.Edit2->toolTip(), QStringLiteral("UTF-8 bytes shown as windows-1251 characters")) << c.locale;
        } else {
            EXPECT_EQ(name, QStringLiteral("ANSI text")) << c.locale;
            EXPECT_EQ(form.Edit2->toolTip(), QStringLiteral("UTF-8 bytes shown as windows-1251 characters")) << c.locale;
        }
        EXPECT_TRUE(form.Edit2->toolTip().contains(QStringLiteral("windows-1251"))) << c.locale << ": the page's name in place";
        // What the window's layout fixes stays as it is.
        EXPECT_EQ(form.Label1->text(), QStringLiteral("UTF-8")) << c.locale;
        EXPECT_EQ(form.Button1->text(), QStringLiteral("->")) << c.locale;
        EXPECT_EQ(QApplication::layoutDirection(), Qt::LeftToRight) << c.locale;
        EXPECT_EQ(form.layoutDirection(), Qt::LeftToRight) << c.locale;

        // The field's menu reads as a QLineEdit's in the same language.
        QLineEdit reference;
        reference.setText(QStringLiteral("abc"));
        reference.selectAll();
        form.Edit1->SetText("abc");
        form.Edit1->selectAll();
        const std::unique_ptr<QMenu> ours(form.Edit1->createStandardContextMenu());
        const std::unique_ptr<QMenu> qts(reference.createStandardContextMenu());
        EXPECT_EQ(Entries(ours.get()), Entries(qts.get())) << c.locale;

        // An error in the same language, its arguments in place.
        try {
            ChooseAnsiCodePage("bogus", "");
            ADD_FAILURE() << "a bad setting was taken";
        } catch (const Exception& error) {
            const QString message = TranslatedMessage(error);
            EXPECT_TRUE(message.contains(QStringLiteral("TARNIX_CODEPAGE")) && message.contains(QStringLiteral("bogus")) &&
                        message.contains(QStringLiteral("1251")))
                << c.locale << ": " << message.toStdString();
            EXPECT_EQ(message == QString::fromStdString(error.Message()), !c.translated) << c.locale;
        }
    }
}

// Each language the program speaks has its catalogue compiled in, complete.
TEST(Translations, EachLanguageHasItsCatalogue) {
    for (const char* locale : {"ru_RU", "uk_UA", "pl_PL", "cs_CZ", "de_DE", "fr_FR", "es_ES", "el_GR", "tr_TR", "he_IL",
                               "ar_SA", "fa_IR", "lt_LT", "vi_VN", "th_TH"}) {
        const InLocale in(locale);
        EXPECT_NE(Translated(Exception::kContext, "Out of memory."), QStringLiteral("Out of memory.")) << locale;
        EXPECT_NE(Translated("TForm1", "Converted text"), QStringLiteral("Converted text")) << locale;
    }
}

}  // namespace
