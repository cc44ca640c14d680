/*
 * Makes pseudo-random text out of fixed word lists, the same for the same script, length and seed.
 * Write appends whole sentences until the length is reached, and WriteInActivePage converts the
 * result and trims it to an exact number of bytes. One Random is passed by reference through all
 * the helpers, so each draw depends on those before it. Adding a word to a list, or adding,
 * dropping or reordering a draw, therefore changes the text that follows, and with it the input of
 * whatever is measured on it.
 */
#include "Prose.h"

#include "CodePageBridge.h"

#include <span>
#include <string_view>

namespace prose {

namespace {

using Words = std::span<const std::u16string_view>;

// Words are picked by index with equal chance, whatever their real frequency. These are all ASCII,
// so English text takes one byte a character in UTF-8.
constexpr std::u16string_view kEnglish[] = {
    u"the", u"of", u"and", u"to", u"in", u"a", u"is", u"that", u"for", u"it", u"as", u"was", u"with",
    u"be", u"by", u"on", u"not", u"he", u"this", u"are", u"or", u"his", u"from", u"at", u"which",
    u"but", u"have", u"an", u"had", u"they", u"you", u"were", u"their", u"one", u"all", u"we", u"can",
    u"her", u"has", u"there", u"been", u"if", u"more", u"when", u"will", u"would", u"who", u"so",
    u"no", u"time", u"people", u"year", u"way", u"day", u"man", u"thing", u"woman", u"life", u"child",
    u"world", u"school", u"state", u"family", u"student", u"group", u"country", u"problem", u"hand",
    u"part", u"place", u"case", u"week", u"company", u"system", u"program", u"question", u"work",
    u"government", u"number", u"night", u"point", u"home", u"water", u"room", u"mother", u"area",
    u"money", u"story", u"fact", u"month", u"lot", u"right", u"study", u"book", u"eye", u"job",
    u"word", u"business", u"matter", u"side", u"kind", u"head", u"house", u"service", u"friend",
    u"father", u"power", u"hour", u"game", u"line", u"end", u"member", u"law", u"car", u"city",
    u"community", u"name", u"president", u"team", u"minute", u"idea", u"kid", u"body", u"information",
    u"back", u"parent", u"face", u"others", u"level", u"office", u"door", u"health", u"person", u"art",
    u"war", u"history", u"party", u"result", u"change", u"morning", u"reason", u"research", u"girl",
    u"guy", u"moment", u"air", u"teacher", u"force", u"education", u"quickly", u"brown", u"jumps",
    u"over", u"lazy", u"river", u"window", u"letter", u"evening", u"garden", u"winter", u"summer",
    u"quiet", u"strange", u"old", u"new", u"good", u"great", u"little", u"long", u"small", u"large",
    u"next", u"early", u"young", u"important", u"few", u"public", u"bad", u"same", u"able", u"said",
    u"made", u"went", u"took", u"came", u"saw", u"knew", u"thought", u"found", u"gave", u"told",
};

// Serves both the Russian and the mixed text. Apart from the hyphen in one word, it is all
// Cyrillic, at two bytes a letter in UTF-8.
constexpr std::u16string_view kRussian[] = {
    u"и", u"в", u"не", u"на", u"я", u"что", u"он", u"с", u"это", u"а", u"как", u"то", u"по", u"но",
    u"они", u"к", u"у", u"из", u"мы", u"за", u"вы", u"так", u"же", u"от", u"сказать", u"этот", u"который",
    u"мочь", u"человек", u"о", u"один", u"ещё", u"бы", u"такой", u"только", u"себя", u"своё", u"какой",
    u"когда", u"уже", u"для", u"вот", u"кто", u"да", u"говорить", u"год", u"знать", u"мой", u"до",
    u"или", u"если", u"время", u"рука", u"нет", u"самый", u"ни", u"стать", u"большой", u"даже",
    u"другой", u"наш", u"свой", u"ну", u"под", u"где", u"дело", u"есть", u"сам", u"раз", u"чтобы",
    u"два", u"там", u"чем", u"глаз", u"жизнь", u"первый", u"день", u"тут", u"во", u"ничто", u"потом",
    u"очень", u"со", u"хотеть", u"ли", u"при", u"голова", u"надо", u"без", u"видеть", u"идти", u"теперь",
    u"тоже", u"стоять", u"друг", u"дом", u"сейчас", u"можно", u"после", u"слово", u"здесь", u"думать",
    u"место", u"спросить", u"через", u"лицо", u"что-то", u"тогда", u"ведь", u"хороший", u"каждый",
    u"новый", u"жить", u"должный", u"смотреть", u"почему", u"потому", u"сторона", u"просто", u"нога",
    u"сидеть", u"понять", u"иметь", u"конечно", u"делать", u"вдруг", u"над", u"взять", u"никто",
    u"сделать", u"дверь", u"перед", u"нужный", u"понимать", u"казаться", u"работа", u"три", u"ваш",
    u"уж", u"земля", u"конец", u"несколько", u"час", u"голос", u"город", u"последний", u"пока",
    u"хорошо", u"давать", u"вода", u"более", u"хотя", u"всегда", u"второй", u"куда", u"пойти", u"стол",
    u"ребёнок", u"увидеть", u"сила", u"отец", u"женщина", u"машина", u"случай", u"ночь", u"сразу",
    u"мир", u"совсем", u"остаться", u"об", u"вид", u"выйти", u"дать", u"работать", u"любить", u"старый",
    u"почти", u"ряд", u"оказаться", u"начало", u"твой", u"вопрос", u"много", u"война", u"снова",
    u"ответить", u"между", u"подумать", u"опять", u"белый", u"деньги", u"значит", u"про", u"лишь",
    u"минута", u"жена", u"посмотреть", u"правда", u"главный", u"страна", u"свет", u"ждать", u"мать",
    u"съешь", u"мягких", u"французских", u"булок", u"выпей", u"чаю", u"щука", u"объём", u"подъезд",
};

// Latin words of the mixed text: names, brands and terms as Russian text quotes them.
constexpr std::u16string_view kLatin[] = {
    u"Windows", u"Linux", u"UTF-8", u"email", u"online", u"Google", u"iPhone", u"Microsoft", u"OK",
    u"PDF", u"USB", u"Wi-Fi", u"Bluetooth", u"Excel", u"Word", u"Python", u"server", u"login",
    u"update", u"Moscow", u"Paris", u"London", u"Berlin", u"Tesla", u"Amazon", u"Netflix", u"GitHub",
    u"Android", u"Chrome", u"Firefox", u"Skype", u"Telegram", u"YouTube", u"IT", u"HR", u"CEO",
    u"startup", u"deadline", u"feedback", u"meeting", u"report", u"Qt", u"API", u"SQL", u"HTML",
};

// This list and the German and Spanish ones keep to letters that Latin-1 has. A word with œ
// (U+0153), for one, would put a character into Script::Latin1 text that Latin-1 cannot hold.
constexpr std::u16string_view kFrench[] = {
    u"le", u"la", u"les", u"de", u"des", u"et", u"à", u"un", u"une", u"être", u"avoir", u"il", u"elle",
    u"que", u"qui", u"dans", u"ce", u"pour", u"pas", u"sur", u"se", u"plus", u"par", u"je", u"avec",
    u"tout", u"faire", u"son", u"mettre", u"autre", u"on", u"mais", u"nous", u"comme", u"ou", u"si",
    u"leur", u"y", u"dire", u"élève", u"été", u"déjà", u"où", u"très", u"après", u"français", u"garçon",
    u"château", u"forêt", u"fenêtre", u"hôpital", u"théâtre", u"événement", u"naïf", u"Noël", u"maïs", u"crème", u"père", u"mère", u"frère", u"première", u"deuxième", u"là",
    u"voilà", u"ça", u"leçon", u"reçu", u"façon", u"début", u"vérité", u"liberté", u"égalité", u"café",
};

// Nouns carry their capital already; Capital leaves an upper-case first letter such as Ü as it is.
constexpr std::u16string_view kGerman[] = {
    u"der", u"die", u"das", u"und", u"in", u"zu", u"den", u"ist", u"nicht", u"von", u"sie", u"mit",
    u"sich", u"des", u"auf", u"für", u"im", u"dem", u"ein", u"eine", u"als", u"auch", u"es", u"an",
    u"über", u"daß", u"wenn", u"können", u"müssen", u"würde", u"hätte", u"Mädchen", u"Straße",
    u"schön", u"grün", u"Größe", u"Übung", u"Ärger", u"Öl", u"fünf", u"zwölf", u"natürlich", u"später",
    u"Frühling", u"Bücher", u"Brücke", u"Schlüssel", u"Tür", u"Küche", u"Löffel", u"wäre", u"dürfen",
    u"heißen", u"weiß", u"Fuß", u"groß", u"Maß", u"Haus", u"Baum", u"Wasser", u"Stadt", u"Jahr",
};

// Holds words only: the opening ¿ of a question is added by Write.
constexpr std::u16string_view kSpanish[] = {
    u"el", u"la", u"de", u"que", u"y", u"en", u"un", u"ser", u"se", u"no", u"haber", u"por", u"con",
    u"su", u"para", u"como", u"estar", u"tener", u"le", u"lo", u"todo", u"pero", u"más", u"hacer", u"o",
    u"poder", u"decir", u"este", u"ir", u"otro", u"ese", u"sí", u"también", u"año", u"niño", u"mañana",
    u"señor", u"España", u"corazón", u"canción", u"nación", u"acción", u"información", u"después",
    u"según", u"árbol", u"lápiz", u"fácil", u"difícil", u"música", u"médico", u"película", u"teléfono",
    u"pequeño", u"montaña", u"compañía", u"pingüino", u"vergüenza", u"qué", u"cómo", u"dónde", u"cuándo",
};

// A small generator of its own, so that the text is the same whatever the standard library.
class Random {
public:
    // A xorshift state of zero stays zero for good. The + 1 keeps seed 0 out of it, starting it at
    // 1.
    explicit Random(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15u + 1) {}
    std::uint64_t Next() {
        // Each of the three steps can be undone, so a state that is not zero never becomes zero.
        // The shifts and their order define the sequence, and so the text.
        state_ ^= state_ << 13;
        state_ ^= state_ >> 7;
        state_ ^= state_ << 17;
        return state_;
    }
    // Gives 0 to n - 1; `n` must not be zero, so the word lists must not be empty.
    std::size_t Below(std::size_t n) { return static_cast<std::size_t>(Next() % n); }
    bool OneIn(std::size_t n) { return Below(n) == 0; }

private:
    std::uint64_t state_;
};

// The capital of a letter of these scripts; anything else as it is.
char16_t Capital(char16_t c) {
    // In all three ranges the capital lies 0x20 below: я (U+044F) gives Я (U+042F). ÷ sits among
    // the Latin-1 letters and would turn into ×, so it is left out. The range stops at þ because ÿ
    // has its capital outside Latin-1, and 0x20 below it is ß.
    if ((c >= u'a' && c <= u'z') || (c >= u'а' && c <= u'я') || (c >= u'à' && c <= u'þ' && c != u'÷'))
        return static_cast<char16_t>(c - 0x20);
    // ё and its neighbours lie outside а to я, with capitals 0x50 below: ё (U+0451) gives Ё
    // (U+0401).
    if (c >= u'ѐ' && c <= u'џ') return static_cast<char16_t>(c - 0x50);
    return c;
}

// A number of one to four digits.
void Number(Random& random, std::u16string& out) {
    // The first digit is 1 to 9, so a number never starts with a zero; the loop then adds none to
    // three more.
    out += static_cast<char16_t>(u'1' + random.Below(9));
    for (std::size_t digits = random.Below(4); digits > 0; --digits) out += static_cast<char16_t>(u'0' + random.Below(10));
}

// One sentence of 4 to 15 words from `words`, with a comma here and there.
void Sentence(Random& random, Words words, std::u16string& out) {
    const std::size_t count = 4 + random.Below(12);
    // `out` may already hold earlier sentences, so the place of this one's first letter is kept
    // for the capital.
    const std::size_t start = out.size();
    for (std::size_t w = 0; w < count; ++w) {
        // The separator goes before every word but the first, so a sentence never ends in a comma
        // ahead of its full stop.
        if (w > 0) out += random.OneIn(7) ? u", " : u" ";
        out += words[random.Below(words.size())];
    }
    out[start] = Capital(out[start]);
}

// Like Sentence, but with 5 to 16 items that may be quoted words, prices or numbers as well as
// plain words. The signs it adds take two bytes («, ») or three (“, ”, —, €, №, …) in UTF-8, so
// the text mixes characters of one, two and three bytes. Windows-1251 has all of them.
void MixedSentence(Random& random, std::u16string& out) {
    const std::size_t count = 5 + random.Below(12);
    const std::size_t start = out.size();
    for (std::size_t w = 0; w < count; ++w) {
        if (w > 0) {
            // Out of 16 draws, one gives a comma and one a dash; the other 14 give a plain space.
            switch (random.Below(16)) {
            case 0: out += u", "; break;
            case 1: out += u" — "; break;
            default: out += u" "; break;
            }
        }
        // Half the draws (6 to 11) fall to a plain Russian word and two (4 and 5) to a plain Latin
        // one; each remaining case has one in twelve.
        switch (random.Below(12)) {
        case 0: out += u"«" + std::u16string(kRussian[random.Below(std::size(kRussian))]) + u"»"; break;
        case 1: out += u"“" + std::u16string(kLatin[random.Below(std::size(kLatin))]) + u"”"; break;
        case 2: Number(random, out); out += u" €"; break;
        case 3: out += u"№ "; Number(random, out); break;
        case 4:
        case 5: out += kLatin[random.Below(std::size(kLatin))]; break;
        default: out += kRussian[random.Below(std::size(kRussian))]; break;
        }
    }
    // When the first item is a quotation, a number or a №, Capital changes nothing and the
    // sentence opens in lower case or with a digit.
    out[start] = Capital(out[start]);
}

}  // namespace

// `units` is a minimum: the last sentence is always finished, so the result can run past it. Zero
// gives an empty string.
std::u16string Write(Script script, std::size_t units, std::uint64_t seed) {
    Random random(seed);
    std::u16string out;
    while (out.size() < units) {
        if (!out.empty()) out += u' ';
        // Every script must append something here. The space above is added only to text that is
        // not empty, so a case that wrote nothing at the start would loop forever.
        switch (script) {
        case Script::English:
            Sentence(random, kEnglish, out);
            out += random.OneIn(8) ? u"?" : u".";
            break;
        case Script::Russian:
            Sentence(random, kRussian, out);
            out += random.OneIn(8) ? u"?" : u".";
            break;
        case Script::Mixed:
            MixedSentence(random, out);
            out += random.OneIn(6) ? u"…" : u".";
            break;
        case Script::Latin1:
            // The language is drawn anew for each sentence, so one text mixes all three but no
            // sentence does.
            switch (random.Below(3)) {
            case 0:
                Sentence(random, kFrench, out);
                // One French sentence in five ends with one more word in guillemets, as in "
                // «café».".
                out += random.OneIn(5) ? u" «" + std::u16string(kFrench[random.Below(std::size(kFrench))]) + u"»." : u".";
                break;
            case 1:
                Sentence(random, kGerman, out);
                out += u".";
                break;
            default: {
                // Drawn before the sentence because ¿ has to precede it. Sentence notes its start
                // after that sign, so the capital still lands on the first word.
                const bool question = random.OneIn(3);
                if (question) out += u'¿';
                Sentence(random, kSpanish, out);
                out += question ? u'?' : u'.';
                break;
            }
            }
            break;
        }
    }
    return out;
}

// The active page must be set beforehand and should have the script's letters.
std::string WriteInActivePage(Script script, std::size_t bytes, std::uint64_t seed) {
    std::string text = Utf16ToCodePage(Write(script, bytes, seed));
    // In a single-byte page each unit becomes one byte, so Write's minimum of `bytes` units is
    // enough and this only trims, often in mid-sentence. Were the converted text shorter, resize
    // would fill it up with zero bytes.
    text.resize(bytes);
    return text;
}

}  // namespace prose
