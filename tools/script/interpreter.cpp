// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// interpreter.cpp: the script's commands, the deferred-event queue and the reading loop.
#include "script/interpreter.h"

#include <algorithm>
#include <deque>
#include <exception>
#include <iterator>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "door/variables.h"
#include "script/script_error.h"
#include "script/scripted_platform.h"
#include "script/transcript.h"
#include "script/words.h"

namespace worvane::script {

namespace {

// Runs a script against the game, one command at a time. RunScript turns each line it does not
// skip into a Command, and Session finds the command in a table, checks its word count and calls
// its handler. Some handlers feed the scripted platform with clock, random numbers and answers,
// some act on the game, and show and var print its state. Deferred commands wait in a queue until
// the platform's pending-events callback drains it, usually in the middle of another command.
// Faults travel up as exceptions to RunScript, which picks the exit code and reads the line number
// it shares with Session by reference.
constexpr double kSecondsPerDay = 86400;
constexpr std::string_view kWindowName = "Worvane";

struct Command {
    int line = 0;
    std::vector<std::string> words;  // the command's name first
};

std::string Shown(std::string_view word) {
    return "\"" + std::string(word) + "\"";
}

class Session {
  public:
    // runningLine always holds the line of the command being run, so that a fault raised deep
    // inside a handler is reported against the command that caused it.
    Session(std::ostream& out, const Options& options, int& runningLine)
        : out_(out), platform_(out), game_(platform_, options.lexiconPath), line_(runningLine) {
        // The callback captures this, so a Session has to stay at the address where it was built.
        platform_.SetPendingEvents([this] { RunPendingEvents(); });
    }

    // Called once before the first command. The second step hands the game its own current size
    // through the same Resize that the resize command uses.
    void Start() {
        game_.Load();
        game_.Resize(game_.Width(), game_.Height());
    }

    void Execute(const Command& command);

    // The first deferred command still waiting, or nullptr.
    const Command* Waiting() const { return deferred_.empty() ? nullptr : &deferred_.front(); }

  private:
    // minArgs and maxArgs count the words after the command's name. Handlers index words up to
    // minArgs without checking, so lowering it in the table means changing the handler too.
    struct CommandInfo {
        std::string_view name;
        std::string_view usage;
        std::size_t minArgs;
        std::size_t maxArgs;
        void (Session::*run)(const Command&);
    };
    // No word count can exceed this, so the extra-word branch, which computes maxArgs + 1, is
    // never reached for such a command.
    static constexpr std::size_t kAny = std::numeric_limits<std::size_t>::max();
    static const CommandInfo kCommands[];

    // A real event loop takes one pending event at a time, so a deferred command whose handler
    // lets events run finds the next deferred command run inside it.
    void RunPendingEvents() {
        while (!deferred_.empty()) {
            // Taken off the queue before it runs, because Execute may come back into this function
            // or push more commands; left at the front, the same command would be run again.
            const Command next = std::move(deferred_.front());
            deferred_.pop_front();
            if (deferNesting_ == kMaxDeferNesting) {
                // Execute has not been entered for this command yet, so its line is set here for
                // the report.
                line_ = next.line;
                throw ScriptError("deferred commands nest more than " +
                                  std::to_string(kMaxDeferNesting) + " deep");
            }
            // Counts depth, not commands: three deferred commands run one after another each take
            // it from 0 to 1 and back, while one run inside another takes it to 2.
            ++deferNesting_;
            Execute(next);
            --deferNesting_;
        }
    }

    void Clock(const Command& c);
    void Rnd(const Command& c);
    void ClickCommand(const Command& c);
    void Type(const Command& c);
    void Set(const Command& c);
    void AnswerCommand(const Command& c);
    void Resize(const Command& c);
    void Defer(const Command& c);
    void Show(const Command& c);
    void Var(const Command& c);

    bool IsControl(std::string_view name) const;
    // The members of a control array, first to last.
    std::vector<const Control*> Members(std::string_view name) const;
    // One control: NAME alone for a single control, NAME INDEX for a member of an array.
    const Control& OneControl(const std::string& name, const std::string* indexWord);
    void Print(const std::string& line) { out_ << line << '\n'; }

    std::ostream& out_;
    // Declared before game_ because members are built in declaration order and game_ is
    // constructed with the platform.
    ScriptedPlatform platform_;
    Game game_;
    // First in, first out: Defer adds at the back and RunPendingEvents takes from the front.
    std::deque<Command> deferred_;
    // Deferred commands running now, one inside the other; a fault ends the run, so it is not
    // restored when one unwinds.
    int deferNesting_ = 0;
    int& line_;
};

const Session::CommandInfo Session::kCommands[] = {
    {"clock", "clock SECONDS", 1, 1, &Session::Clock},
    {"rnd", "rnd U [U ...]", 1, kAny, &Session::Rnd},
    {"click", "click NAME [INDEX]", 1, 2, &Session::ClickCommand},
    {"type", "type NAME INDEX TEXT", 3, 3, &Session::Type},
    {"set", "set Check1 0|1", 2, 2, &Session::Set},
    {"answer", "answer Yes|No [Yes|No ...]", 1, kAny, &Session::AnswerCommand},
    {"resize", "resize W H", 2, 2, &Session::Resize},
    {"defer", "defer COMMAND ...", 1, kAny, &Session::Defer},
    {"show", "show NAME [INDEX]", 1, 2, &Session::Show},
    {"var", "var NAME [INDEX]", 1, 2, &Session::Var},
};

void Session::Execute(const Command& command) {
    const int outer = line_;
    line_ = command.line;
    const std::string& name = command.words.front();
    // Names match exactly, case included, so "Click" is an unknown command.
    const auto* info = std::find_if(std::begin(kCommands), std::end(kCommands),
                                    [&](const CommandInfo& s) { return s.name == name; });
    if (info == std::end(kCommands))
        throw ScriptError("unknown command " + Shown(name));
    const std::size_t args = command.words.size() - 1;
    if (args < info->minArgs)
        throw ScriptError("missing word (usage: " + std::string(info->usage) + ")");
    // For "clock 5 6" args is 2 and maxArgs is 1, so words[2], the "6", is the one named as extra.
    if (args > info->maxArgs) {
        throw ScriptError("extra word " + Shown(command.words[info->maxArgs + 1]) +
                          " (usage: " + std::string(info->usage) + ")");
    }
    (this->*info->run)(command);
    // Left unrestored when a fault unwinds, so the fault keeps the line it happened on.
    line_ = outer;
}

void Session::Clock(const Command& c) {
    const double seconds = ParseNumber(c.words[1]);
    // The upper end is excluded: 86399.5 is accepted and 86400 is refused.
    if (seconds < 0 || seconds >= kSecondsPerDay)
        throw ScriptError("clock takes seconds in [0, 86400), not " + c.words[1]);
    platform_.SetClock(seconds);
}

void Session::Rnd(const Command& c) {
    // Numbers are queued as they are checked, so "rnd 0.5 1" queues 0.5 before 1 is refused; the
    // error then ends the run.
    for (std::size_t i = 1; i < c.words.size(); ++i) {
        const double u = ParseNumber(c.words[i]);
        if (u < 0 || u >= 1)
            throw ScriptError("rnd takes numbers in [0, 1), not " + c.words[i]);
        platform_.QueueRandom(u);
    }
}

void Session::ClickCommand(const Command& c) {
    const Control& control = OneControl(c.words[1], c.words.size() > 2 ? &c.words[2] : nullptr);
    // A click the game turns away because it would do nothing is a click all the same; only
    // one that cannot reach its control is reported.
    if (!game_.Press(control) && !Game::Reachable(control))
        Print(IgnoredLine(control));
}

void Session::Type(const Command& c) {
    const Control& box = OneControl(c.words[1], &c.words[2]);
    // A wrong kind of control or a locked box is a script error and ends the run, whereas typing
    // that the game itself refuses only prints a line and the script goes on.
    if (box.kind != ControlKind::TextBox)
        throw ScriptError(box.DisplayName() + " is not a text box");
    if (box.look.locked)
        throw ScriptError(box.DisplayName() + " is locked: the player cannot type into it");
    if (!game_.Type(box, FromUtf8(c.words[3])))
        Print(IgnoredLine(box));
}

void Session::Set(const Command& c) {
    if (c.words[1] != "Check1")
        throw ScriptError("only Check1 can be set, not " + Shown(c.words[1]));
    const std::string& value = c.words[2];
    // Compared as text, not as a number, so "01" is refused.
    if (value != "0" && value != "1")
        throw ScriptError("set Check1 takes 0 or 1, not " + Shown(value));
    const Control& box = *game_.board().Find("Check1");
    if (!game_.SetChecked(box, value == "1"))
        Print(IgnoredLine(box));
}

void Session::AnswerCommand(const Command& c) {
    for (std::size_t i = 1; i < c.words.size(); ++i) {
        const std::string& word = c.words[i];
        if (word != "Yes" && word != "No")
            throw ScriptError("answer takes Yes or No, not " + Shown(word));
        platform_.QueueAnswer(word == "Yes" ? Answer::Yes : Answer::No);
    }
}

void Session::Resize(const Command& c) {
    const double width = ParseNumber(c.words[1]);
    const double height = ParseNumber(c.words[2]);
    if (width < 0 || height < 0)
        throw ScriptError("a window size cannot be negative");
    game_.Resize(width, height);
}

void Session::Defer(const Command& c) {
    // Checked when it runs, like any other command; its faults are reported on this line.
    deferred_.push_back(Command{c.line, {c.words.begin() + 1, c.words.end()}});
}

void Session::Show(const Command& c) {
    const std::string& name = c.words[1];
    const std::string* index = c.words.size() > 2 ? &c.words[2] : nullptr;
    if (name == kWindowName) {
        if (index != nullptr)
            throw ScriptError(name + " is not a control array");
        Print(WindowLine(game_.Caption(), game_.Width(), game_.Height()));
        return;
    }
    // Has to come before OneControl, which rejects an array name given without an index.
    if (index == nullptr && game_.board().IsArray(name)) {
        for (const Control* member : Members(name)) Print(ControlLine(*member));
        return;
    }
    Print(ControlLine(OneControl(name, index)));
}

void Session::Var(const Command& c) {
    const std::string& name = c.words[1];
    const std::string* indexWord = c.words.size() > 2 ? &c.words[2] : nullptr;
    const auto variable = FindVariable(game_, name);
    if (!variable)
        throw ScriptError("unknown variable " + Shown(name));
    // The variable is a run of texts, a 16-bit integer or a single text. The last case is reached
    // by elimination, so a new alternative needs its own branch here.
    if (const auto* texts = std::get_if<std::span<const Text>>(&*variable)) {
        // The size is converted to int before the subtraction, so an empty array gives -1 and the
        // loop below prints nothing. Four entries give 3 and print as (0) to (3).
        const auto last = static_cast<int>(texts->size()) - 1;
        auto entry = [&](int i) {
            return VariableLine(name + "(" + std::to_string(i) + ")",
                                (*texts)[static_cast<std::size_t>(i)]);
        };
        if (indexWord == nullptr) {
            for (int i = 0; i <= last; ++i) Print(entry(i));
            return;
        }
        const int index = ParseIndex(*indexWord);
        if (index < 0 || index > last) {
            throw ScriptError("index " + std::to_string(index) + " outside " + name + " (0 to " +
                              std::to_string(last) + ")");
        }
        Print(entry(index));
        return;
    }
    if (indexWord != nullptr)
        throw ScriptError(name + " is not an array");
    if (const auto* integer = std::get_if<const std::int16_t*>(&*variable)) {
        Print(VariableLine(name, **integer));
    } else {
        Print(VariableLine(name, *std::get<const Text*>(*variable)));
    }
}

std::vector<const Control*> Session::Members(std::string_view name) const {
    std::vector<const Control*> members;
    for (const Control& control : game_.board().Controls()) {
        if (control.name == name)
            members.push_back(&control);
    }
    // Show prints in this order, and OneControl takes the first and last members as the lowest and
    // highest index.
    std::sort(members.begin(), members.end(),
              [](const Control* a, const Control* b) { return a->index < b->index; });
    return members;
}

bool Session::IsControl(std::string_view name) const {
    return game_.board().Find(name) != nullptr || game_.board().IsArray(name);
}

// Either returns a control or throws, so callers need no null check. An index is required for an
// array and refused for a single control.
const Control& Session::OneControl(const std::string& name, const std::string* indexWord) {
    if (!IsControl(name))
        throw ScriptError("unknown control " + Shown(name));
    if (!game_.board().IsArray(name)) {
        if (indexWord != nullptr)
            throw ScriptError(name + " is not a control array");
        return *game_.board().Find(name);
    }
    if (indexWord == nullptr)
        throw ScriptError(name + " is a control array: give an INDEX");
    const int index = ParseIndex(*indexWord);
    const Control* member = game_.board().Find(name, index);
    // With members 1 to 5, asking for 7 reports "(1 to 5)".
    if (member == nullptr) {
        const std::vector<const Control*> members = Members(name);
        throw ScriptError("index " + std::to_string(index) + " outside " + name + " (" +
                          std::to_string(members.front()->index) + " to " +
                          std::to_string(members.back()->index) + ")");
    }
    return *member;
}

}  // namespace

int RunScript(std::istream& in, std::ostream& out, std::ostream& err, const Options& options) {
    // Lives outside the try block so that the handlers can still read it after the Session is
    // destroyed.
    int line = 0;
    auto report = [&](int at, const std::string& message) {
        // Flushed first so that earlier output comes before the error when both streams go to the
        // same place.
        out.flush();
        err << "error: line " << at << ": " << message << '\n';
    };
    try {
        Session session(out, options, line);
        session.Start();
        std::string text;
        int read = 0;
        while (std::getline(in, text)) {
            // Skipped lines are counted too, so numbers match the script as an editor shows it.
            // Set before the line is split, so a fault in splitting is reported here.
            line = ++read;
            // getline removes only the line feed, so a script with Windows line endings would
            // otherwise keep a carriage return in its last word.
            if (!text.empty() && text.back() == '\r')
                text.pop_back();
            if (IsSkipped(text))
                continue;
            session.Execute(Command{read, SplitWords(text)});
            out.flush();
        }
        // Reached only when the input runs out without a fault; only the first waiting command is
        // reported.
        if (const Command* waiting = session.Waiting()) {
            report(waiting->line,
                   "the deferred command never ran: nothing let pending events "
                   "run after it");
            return kExitScriptError;
        }
    } catch (const ScriptError& e) {
        report(line, e.Message());
        return kExitScriptError;
    } catch (const ProgramEnded&) {
        // The program ending is a normal finish: remaining script lines are not read, and commands
        // still deferred are not reported.
        out << "ended\n";
        out.flush();
        return kExitDone;
    } catch (const std::exception& e) {
        // Handlers are tried in order, so this general one stays after the two specific ones.
        report(line, std::string("the game failed: ") + e.what());
        return kExitGameFailure;
    }
    return kExitDone;
}

}  // namespace worvane::script
