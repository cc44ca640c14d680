/*
 * Turns argv into a CommandLine: a request, the text to print for it, the code page as given and
 * the arguments meant for Qt. The program's own options and those from QtOptions() go into one
 * parser, which works on a plain list of strings and so needs no QCoreApplication. Checks run in a
 * fixed order: a parse failure, a stray word, help, then version. When parsing fails, the
 * arguments are walked a second time to word the message.
 */
#include "CommandLine.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <algorithm>

#include "CodePageTable.h"
#include "QtOptions.h"
#include "Translations.h"

namespace {

// The command line's texts in the user's language, read before any Qt application exists.
QString Tr(const char* text) { return Translated("CommandLine", text); }

// The texts are translated while the object is constructed, so an instance must be made after
// LoadTranslations has run; a global one would be built too early.
struct Options {
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                            Tr(QT_TRANSLATE_NOOP("CommandLine", "Show this text and exit."))};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                               Tr(QT_TRANSLATE_NOOP("CommandLine", "Show the version and exit."))};
    QCommandLineOption codePage{
        QStringLiteral("codepage"),
        Tr(QT_TRANSLATE_NOOP("CommandLine", "Use this code page for this run, over TARNIX_CODEPAGE.")),
        Tr(QT_TRANSLATE_NOOP("CommandLine", "PAGE"))};

    // The one list that both the parser and the usage text read, in display order. An option
    // missing here is neither recognised nor shown.
    QList<QCommandLineOption> Own() const { return {help, version, codePage}; }
};

QString SupportedPages() {
    QStringList numbers;
    for (unsigned number : CodePageTable::SupportedNumbers()) numbers << QString::number(number);
    return numbers.join(QStringLiteral(", "));
}

// "-h, --help" or "    --codepage=PAGE": one dash for a letter, two for a word, and the words
// in one column whether or not a letter comes first.
QString Spelling(const QCommandLineOption& option) {
    QStringList names;
    for (const QString& name : option.names()) names << (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
    QString spelling = names.join(QStringLiteral(", "));
    // Four spaces are as wide as "-h, ", so the long names line up.
    if (option.names().constFirst().size() > 1) spelling.prepend(QStringLiteral("    "));
    if (!option.valueName().isEmpty()) spelling += QLatin1Char('=') + option.valueName();
    return spelling;
}

QString UsageText(const Options& options, const QString& program) {
    QString text = Tr(QT_TRANSLATE_NOOP("CommandLine", "Usage: %1 [OPTION]...")).arg(program) + QLatin1Char('\n');
    text += Tr(QT_TRANSLATE_NOOP("CommandLine", "Converts text between a Windows code page and UTF-8, live, as you type.")) +
            QStringLiteral("\n\n");
    text += Tr(QT_TRANSLATE_NOOP("CommandLine", "Options:")) + QLatin1Char('\n');
    // The first pass finds the widest spelling, the second pads to it plus two. With PAGE
    // untranslated, "    --codepage=PAGE" is 19 wide, so descriptions start 21 characters after
    // the indent and "-h, --help" gets 11 spaces.
    qsizetype width = 0;
    for (const QCommandLineOption& option : options.Own()) width = std::max(width, Spelling(option).size());
    for (const QCommandLineOption& option : options.Own())
        text += QStringLiteral("  ") + Spelling(option).leftJustified(width + 2) + option.description() + QLatin1Char('\n');
    text += QLatin1Char('\n');
    text += Tr(QT_TRANSLATE_NOOP("CommandLine", "%1 is one of %2;\n1251, cp1251 and windows-1251 name the same page."))
                .arg(options.codePage.valueName(), SupportedPages()) +
            QLatin1Char('\n');
    text += Tr(QT_TRANSLATE_NOOP("CommandLine", "Qt's own options, such as -platform, -style and -display, are passed on to Qt.")) +
            QLatin1Char('\n');
    return text;
}

// The name an option argument gives ("--codepage=1251" gives "codepage"), or none for a value.
QString OptionName(const QString& argument) {
    // A bare "--" also ends up with an empty name, through mid(2). "-platform" and "--platform"
    // both give "platform".
    if (!argument.startsWith(QLatin1Char('-')) || argument == QLatin1String("-")) return {};
    return argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1).section(QLatin1Char('='), 0, 0);
}

// False for an unknown name too, so MistakeLine tests for unknown options before it asks this.
bool TakesValue(const Options& options, const QString& name) {
    if (options.codePage.names().contains(name)) return true;
    // Both calls view the same static array, so the two iterators form one valid range.
    return std::any_of(QtOptions().begin(), QtOptions().end(),
                       [&](const QtOption& option) { return option.takesValue && name == QLatin1String(option.name); });
}

// The first mistake in the arguments, in the order given, as one line. The parser says there is
// one; which it is, and how the user spelled it, comes from the arguments themselves.
QString MistakeLine(const QCommandLineParser& parser, const Options& options, const QStringList& arguments,
                    const QString& program) {
    // Starts past the program's name and stops at "--", after which the parser takes everything as
    // positional.
    for (qsizetype i = 1; i < arguments.size() && arguments[i] != QLatin1String("--"); ++i) {
        const QString name = OptionName(arguments[i]);
        if (name.isEmpty()) continue;
        const QString spelled = arguments[i].section(QLatin1Char('='), 0, 0);
        const bool joined = arguments[i].contains(QLatin1Char('='));
        // The two-string arg() fills both markers in one pass, so a "%1" typed by the user stays
        // as typed.
        if (parser.unknownOptionNames().contains(name))
            return Tr(QT_TRANSLATE_NOOP("CommandLine", "%1: unknown option '%2'; see %1 --help")).arg(program, spelled);
        if (!TakesValue(options, name)) {
            if (joined)
                return Tr(QT_TRANSLATE_NOOP("CommandLine", "%1: option '%2' takes no value; see %1 --help")).arg(program, spelled);
            continue;
        }
        if (joined) continue;
        if (i + 1 == arguments.size())
            return Tr(QT_TRANSLATE_NOOP("CommandLine", "%1: option '%2' needs a value; see %1 --help")).arg(program, spelled);
        // The next argument is this option's value even when it starts with a dash, as the parser
        // reads it: in "--codepage --nope", "--nope" is the page and not an unknown option.
        ++i;
    }
    // Reached when the walk finds no mistake it can name; the parser's own wording then stands in.
    return Tr(QT_TRANSLATE_NOOP("CommandLine", "%1: %2 See %1 --help")).arg(program, parser.errorText());
}

// Rebuilds Qt's arguments from what was parsed, so they follow the table's order and leave out the
// program's own options. "--platform=xcb" becomes "-platform" and "xcb"; a repeated option keeps
// each of its values, a repeated flag appears once.
std::vector<std::string> QtArguments(const QCommandLineParser& parser, const QStringList& arguments) {
    std::vector<std::string> qtArguments{arguments.constFirst().toLocal8Bit().toStdString()};
    for (const QtOption& option : QtOptions()) {
        const QString name = QString::fromLatin1(option.name);
        const QString spelled = QLatin1Char('-') + name;
        if (!option.takesValue) {
            if (parser.isSet(name)) qtArguments.push_back(spelled.toStdString());
            continue;
        }
        for (const QString& value : parser.values(name)) {
            qtArguments.push_back(spelled.toStdString());
            qtArguments.push_back(value.toLocal8Bit().toStdString());
        }
    }
    return qtArguments;
}

// The line break is added here because main prints with fputs, which adds none.
CommandLine Mistake(const QString& line) {
    CommandLine commandLine;
    commandLine.request = CommandLine::Request::Mistake;
    commandLine.text = line + QLatin1Char('\n');
    return commandLine;
}

}  // namespace

CommandLine ParseCommandLine(int argc, char** argv, const QString& program) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    // With an argc of 0 the list would be empty, but the parser expects the program's name first
    // and QtArguments calls constFirst.
    if (arguments.isEmpty()) arguments << program;

    const Options options;
    QCommandLineParser parser;
    // Qt's options are words after one dash (-platform), never a cluster of letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOptions(options.Own());
    for (const QtOption& option : QtOptions()) {
        // A non-empty value name is what makes the parser expect a value; an empty one makes the
        // option a plain flag.
        QCommandLineOption qtOption(QString::fromLatin1(option.name), QString(),
                                    option.takesValue ? QStringLiteral("value") : QString());
        qtOption.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(qtOption);
    }

    // parse() only reports failure, whereas process() would print and exit by itself.
    if (!parser.parse(arguments)) return Mistake(MistakeLine(parser, options, arguments, program));
    // The program opens no files: a word on the command line is a mistake, not something ignored.
    if (!parser.positionalArguments().isEmpty())
        return Mistake(Tr(QT_TRANSLATE_NOOP("CommandLine", "%1: unexpected argument '%2'; see %1 --help"))
                           .arg(program, parser.positionalArguments().constFirst()));

    CommandLine commandLine;
    // Help wins when both are given, and either counts only once the whole line has parsed without
    // a mistake.
    if (parser.isSet(options.help)) {
        commandLine.request = CommandLine::Request::Help;
        commandLine.text = UsageText(options, program);
    } else if (parser.isSet(options.version)) {
        commandLine.request = CommandLine::Request::Version;
        // The product and its version, whatever the program file is called; never translated.
        commandLine.text = QStringLiteral("tarnix " TARNIX_VERSION "\n");
    }
    // Left unset when the option is absent, so main leaves the page alone. Given twice, the last
    // value wins.
    if (parser.isSet(options.codePage)) commandLine.codePage = parser.value(options.codePage).toLocal8Bit().toStdString();
    commandLine.qtArguments = QtArguments(parser, arguments);
    return commandLine;
}
