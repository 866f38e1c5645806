// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// literal_word_list.h: the word list's uses step by step as their rules spell them out, the file
// read from its start for every use; the yardstick the game is checked and timed against.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <vector>

#include "base/text.h"
#include "state/worvane.h"

namespace worvane::literal {

// The entries of the file as the entry rule describes them, the whole file split, trimmed,
// unquoted and decoded; nothing when there is no regular file at path.
std::optional<std::vector<Text>> Entries(const std::filesystem::path& path);

// "Submit Word"'s scan of the file for the word.
bool LookUp(const std::filesystem::path& path, const Text& word);

// Each character of the entry's first six matched to a different letter of the pool's work copy,
// a matched letter turning into "*".
bool Match(const Text& w, const Text& pool);

struct SetUpResult {
    Integer WordCount = 0;
    Text LexiconLine;
    std::array<Text, 4> HiddenWords{};
    std::array<Text, Worvane::kMaxCandidates> Candidates{};
    Integer CandidateCount = 0;
};

// The set-up with the random numbers given: the count, the draws until three first letters
// differ, and the candidate passes until 300, each reading the file from its start.
SetUpResult SetUp(const std::filesystem::path& path, const std::vector<double>& numbers);

}  // namespace worvane::literal
