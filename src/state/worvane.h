// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// worvane.h: the board window object: the game's variables and its controls.
//
// Everything the game knows lives here, as the window variables and the contents of the
// board's controls. The rules are free functions over it, each folder's declared in that folder's
// header (shared/shared.h, session/session.h, letters/letters.h, turns/turns.h,
// wordlist/wordlist.h, secretwords/secretwords.h); none of them touches a toolkit. What the game
// needs from outside comes through the Platform it is given.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <unordered_map>
#include <vector>

#include "base/text.h"
#include "controls/board.h"
#include "lexicon/file.h"
#include "port/platform.h"

namespace worvane {

// An anagram key held by value: a word's first six characters sorted by character code, with
// kNoLetter, which sorts after every character, in the places of those a shorter word lacks.
using AnagramKey = std::array<char32_t, 6>;
constexpr char32_t kNoLetter = 0x110000;  // one past the last character there is

// A hash of the key's six characters for a map keyed by it: a multiply and an add for each, with
// the high bits folded in. The library's hash of their 24 bytes takes as long again as all else
// the set-up does to file a candidate, on a list that fills the candidates.
struct AnagramKeyHash {
    std::size_t operator()(const AnagramKey& key) const noexcept {
        std::uint64_t hash = 0;
        for (const char32_t c : key) hash = hash * 0x100000001b3 + c;
        return static_cast<std::size_t>(hash ^ (hash >> 29));
    }
};

// The game counts in 16 bits; the limits below keep every counter inside that range.
using Integer = std::int16_t;
// An Integer used as a Boolean.
using Flag = std::int16_t;
constexpr Flag kTrue = -1;
constexpr Flag kFalse = 0;

class Worvane {
  public:
    static constexpr std::u32string_view kTitle = U"Worvane";
    // The window's outer size, held fixed.
    static constexpr double kFixedWidth = 9960;
    static constexpr double kFixedHeight = 7484;
    // A rack, a row of boxes and a secret word each hold six letters; the three secret words
    // give the eighteen letters that are dealt.
    static constexpr int kRackSize = 6;
    static constexpr std::size_t kSecretWords = 3;
    static constexpr int kMaxEntries = 32767;
    static constexpr int kMaxCandidates = 2000;
    // The record of the words the computer has played keeps this many; later ones go unrecorded.
    static constexpr int kMaxUsedWords = 250;
    static constexpr int kMinCandidates = 300;

    // lexiconPath is the word list's fixed place, which the program's creator decides; the board
    // is made from the table's rows, in their order.
    Worvane(Platform& platform, std::filesystem::path lexiconPath,
            const std::vector<ControlSpec>& board);
    Worvane(const Worvane&) = delete;
    Worvane& operator=(const Worvane&) = delete;

  private:
    Platform& port_;
    std::filesystem::path lexiconPath_;
    Board board_;

  public:
    // The window itself. Width and Height are its outer size, in twips.
    Text Caption{kTitle};
    double Width = kFixedWidth;
    double Height = kFixedHeight;

    // Window variables, in their order of declaration.
    Integer Level = 0;
    Integer WordCount = 0;
    std::array<Text, kSecretWords + 1> HiddenWords{};  // from entry 1 on; entry 0 is never used
    Text LexiconLine;
    Text HeldLetter;
    Integer HeldIndex = 0;
    Flag HoldingLetter = kFalse;
    Text LetterKey;
    // From entry 1 on; entry 0 stays empty. Written only by RecordPlayedWord (turns/turns.h).
    std::array<Text, kMaxUsedWords + 1> UsedWords{};
    Text WordToCheck;
    Flag WordIsUsed = kFalse;
    Integer UsedWordCount = 0;
    Integer LayoutPos = 0;
    Flag ComputerFoundWord = kFalse;
    Integer ComputerSwapCount = 0;
    std::array<Text, kMaxCandidates> Candidates{};
    Integer CandidateCount = 0;

    // What the computer's search files beside UsedWords and Candidates (turns/word_search.cpp):
    // each word of UsedWords with the first entry that holds it, the empty word at entry 0 among
    // them; and the places of the candidates not yet played, by anagram key: the first place of
    // each key, and from each place the next of the same key (kNoPlace after the last).
    std::unordered_map<Text, Integer> UsedWordEntries{{Text(), 0}};
    std::unordered_map<AnagramKey, Integer, AnagramKeyHash> FirstAnagram;
    std::array<Integer, kMaxCandidates> NextAnagram{};
    static constexpr Integer kNoPlace = -1;

    // What the computer's last go did and the scores the last game ended on, which the board no
    // longer shows once the input is over (a played word is followed by a deal, the end of a
    // game sets both scores to "0"): the words a screen reader hears after an input use them.
    struct ComputerGo {
        enum class Kind { Word, Exchange, Jumble, Nothing };
        long long count = 0;  // the computer's goes so far
        Kind kind = Kind::Nothing;
        Text word;  // the word it played
        Text gave;  // its letter it gave to the swap panel for the swap letter it took
        Text took;
    };
    ComputerGo LastComputerGo;
    struct GameEnd {
        long long count = 0;  // the games ended so far
        Text yourScore;
        Text myScore;
    };
    GameEnd LastGameEnd;

    // The board's controls, bound by name.
    Board& board() { return board_; }
    const Board& board() const { return board_; }

    Control& Frame9 = board_.Single("Frame9");
    Control& Frame1 = board_.Single("Frame1");
    Control& Command2 = board_.Single("Command2");
    Control& Frame3 = board_.Single("Frame3");
    Control& Frame7 = board_.Single("Frame7");
    Control& Frame5 = board_.Single("Frame5");
    Control& Frame4 = board_.Single("Frame4");
    Control& Frame2 = board_.Single("Frame2");
    const ControlArray Option1 = board_.Array("Option1");
    Control& Command1 = board_.Single("Command1");
    Control& Frame6 = board_.Single("Frame6");
    const ControlArray Text1 = board_.Array("Text1");
    const ControlArray SwapLetters = board_.Array("SwapLetters");
    Control& Command4 = board_.Single("Command4");
    Control& Command6 = board_.Single("Command6");
    Control& Command5 = board_.Single("Command5");
    Control& Command16 = board_.Single("Command16");
    Control& Command15 = board_.Single("Command15");
    Control& Label5 = board_.Single("Label5");
    Control& YourScore = board_.Single("YourScore");
    Control& Frame10 = board_.Single("Frame10");
    const ControlArray Text2 = board_.Array("Text2");
    Control& Command9 = board_.Single("Command9");
    Control& Command3 = board_.Single("Command3");
    Control& Command13 = board_.Single("Command13");
    Control& Command14 = board_.Single("Command14");
    const ControlArray MyLetters = board_.Array("MyLetters");
    Control& MyScore = board_.Single("MyScore");
    Control& Command8 = board_.Single("Command8");
    const ControlArray Word1 = board_.Array("Word1");
    const ControlArray Word2 = board_.Array("Word2");
    const ControlArray Word3 = board_.Array("Word3");
    Control& Command7 = board_.Single("Command7");
    Control& Command10 = board_.Single("Command10");
    Control& Label1 = board_.Single("Label1");
    Control& Label2 = board_.Single("Label2");
    Control& Frame8 = board_.Single("Frame8");
    const ControlArray Label4 = board_.Array("Label4");
    const ControlArray Text6 = board_.Array("Text6");
    const ControlArray Text7 = board_.Array("Text7");
    const ControlArray Text8 = board_.Array("Text8");
    Control& List1 = board_.Single("List1");
    Control& Text9 = board_.Single("Text9");
    Control& Check1 = board_.Single("Check1");

    // The message the game shows when the word list is missing.
    Text MissingLexiconMessage() const;
    // The message for a word list that cannot give three words with different first letters.
    Text TooFewFirstLettersMessage() const;

    // What the rules share: the message box, ending the program, the random source and the word
    // list with its place.
    Answer MsgBox(const Text& text, Buttons buttons = Buttons::Ok,
                  std::u32string_view title = kTitle);
    [[noreturn]] void EndAtOnce();
    Platform& Port() { return port_; }
    const std::filesystem::path& LexiconPath() const { return lexiconPath_; }
    // The word list and its last read: the set-up reads it once for its count, its draws and
    // its candidate passes, and "Submit Word" looks a word up in it as it is on disk.
    LexiconFile& Lexicon() { return lexicon_; }
    // Lets pending events run part-way through changing the board: until they have run, the
    // front door turns every click away (BoardHalfChanged).
    void LetEventsRunMidChange();
    bool BoardHalfChanged() const { return boardHalfChanged_; }

  private:
    LexiconFile lexicon_;
    // Set while LetEventsRunMidChange lets events run.
    bool boardHalfChanged_ = false;
};

}  // namespace worvane
