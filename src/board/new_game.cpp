// new_game.cpp: "OK" turns the level choice into a running game.
#include "state/worvane.h"
#include "wordlist/lexicon_file.h"

namespace worvane {

namespace {

// Draws give up after this many attempts: a list whose words nearly all start with one letter
// would otherwise keep the set-up drawing for hours.
constexpr int kMaxDrawAttempts = 1'000'000;

bool FirstLettersDiffer(const std::array<Text, 4>& words) {
    const Text a = Letter(words[1], 1);
    const Text b = Letter(words[2], 1);
    const Text c = Letter(words[3], 1);
    return b != c && a != c && a != b;
}

// At least three different first letters among the entries; without them no draw can succeed.
bool HasThreeFirstLetters(const std::vector<Text>& entries) {
    Text seen;
    for (const Text& entry : entries) {
        const char32_t first = entry.front();
        if (seen.find(first) == Text::npos)
            seen.push_back(first);
        if (seen.size() >= 3)
            return true;
    }
    return false;
}

Text PathText(const std::filesystem::path& path) {
    const auto utf8 = path.u8string();
    return FromUtf8(std::string_view(reinterpret_cast<const char*>(utf8.data()), utf8.size()));
}

// The folder of a path with its trailing separator ("C:\\"), as the word list's message names it.
Text FolderOf(const std::filesystem::path& path) {
    Text folder = PathText(path.parent_path());
    if (folder.empty())
        folder = U".";
    // The separator that ends the folder is the one the path itself uses between folder and
    // file, so "words/Lexicon.txt" gives "words/" everywhere.
    const Text whole = PathText(path);
    const auto last = whole.find_last_of(U"/\\");
    const char32_t separator =
        last != Text::npos ? whole[last]
                           : static_cast<char32_t>(std::filesystem::path::preferred_separator);
    if (folder.back() != U'/' && folder.back() != U'\\')
        folder.push_back(separator);
    return folder;
}

}  // namespace

Text Worvane::MissingLexiconMessage() const {
    return U"The file " + PathText(lexiconPath_.filename()) + U" must be in the " +
           FolderOf(lexiconPath_) + U" Directory (Folder)";
}

Text Worvane::TooFewFirstLettersMessage() const {
    return U"The file " + PathText(lexiconPath_) +
           U" needs more words that begin with different letters: the three secret words must "
           U"start with three different letters.";
}

void Worvane::DrawSecretWords() {
    if (!HasThreeFirstLetters(setupEntries_)) {
        MsgBox(TooFewFirstLettersMessage());
        EndAtOnce();
    }
    for (int attempt = 0; attempt < kMaxDrawAttempts; ++attempt) {
        for (int i = 1; i <= 3; ++i) {
            PickRandomWord();
            HiddenWords[static_cast<std::size_t>(i)] = LexiconLine;
        }
        if (FirstLettersDiffer(HiddenWords))
            return;
    }
    MsgBox(TooFewFirstLettersMessage());
    EndAtOnce();
}

void Worvane::Command1_Click() {
    port_.Reseed(port_.SecondsSinceMidnight());
    WordCount = 0;
    for (int i = 1; i <= 6; ++i) {
        for (const ControlArray* row : {&Text6, &Text7, &Text8, &Word1, &Word2, &Word3}) {
            (*row)(i).text.clear();
        }
    }
    List1.items.clear();
    Text9.text = U"0";
    if (Level == 0)
        return;

    Frame1.visible = false;
    Command2.visible = false;
    // The level choice leaves the screen before the word list is read.
    port_.DoEvents();
    Caption = U"Worvane - Level:" + Signed(Level);

    try {
        CountEntries();
        DrawSecretWords();
        DealLetters();
        FillCandidateList();
    } catch (const LexiconError&) {
        MsgBox(MissingLexiconMessage());
        EndAtOnce();
    }
    Caption += U"   No. Of words with these letters: " + Signed(CandidateCount);

    // Letters 1 and 4 of each word are given free, in the cells and in the guess rows.
    const std::array<const ControlArray*, 3> cells{&Word1, &Word2, &Word3};
    const std::array<const ControlArray*, 3> guessRows{&Text6, &Text7, &Text8};
    for (const auto& rows : {cells, guessRows}) {
        for (std::size_t k = 0; k < 3; ++k) {
            for (int position : {1, 4}) {
                (*rows[k])(position).text = Letter(HiddenWords[k + 1], position);
            }
        }
    }
    for (Control* frame : {&Frame2, &Frame3, &Frame4, &Frame5, &Frame7, &Frame9}) {
        frame->visible = true;
    }
    Check1.checked = true;
}

}  // namespace worvane
