// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// board_window_test.cpp: the real Windows board, driven with window messages as a player's
// mouse and keyboard would, its message boxes answered by pressing their buttons.
#include <gtest/gtest.h>
#include <oleacc.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "controls/board.h"
#include "controls/board_look.h"
#include "controls/control_names.h"
#include "win32/board_fonts.h"
#include "win32/board_start.h"
#include "win32/message_box.h"
#include "win32/wide_text.h"
#include "word_list_folder.h"

namespace worvane {
namespace {

std::wstring WindowText(HWND window) {
    wchar_t text[512] = {};
    GetWindowTextW(window, text, 512);
    return text;
}

// What a message box showed as it opened.
struct SeenBox {
    std::wstring title;
    std::wstring text;
    bool ownedByTheBoard = false;
    bool boardDisabled = false;
    bool titleWhole = false;
    bool boardMatchedData = false;
};

// Answers each message box of this thread as it opens, from inside its own loop, by pressing
// one of its buttons: Yes for a question, OK for the rest.
class MessageBoxAnswerer {
  public:
    MessageBoxAnswerer(HWND board, std::function<bool()> boardMatchesData)
        : board_(board), matches_(std::move(boardMatchesData)) {
        current_ = this;
        timer_ = SetTimer(nullptr, 0, 10, OnTimer);
    }
    ~MessageBoxAnswerer() {
        KillTimer(nullptr, timer_);
        current_ = nullptr;
    }
    MessageBoxAnswerer(const MessageBoxAnswerer&) = delete;
    MessageBoxAnswerer& operator=(const MessageBoxAnswerer&) = delete;

    const std::vector<SeenBox>& Seen() const { return seen_; }
    std::vector<std::wstring> Texts() const {
        std::vector<std::wstring> texts;
        for (const SeenBox& box : seen_) texts.push_back(box.text);
        return texts;
    }

  private:
    static BOOL CALLBACK NoteBox(HWND window, LPARAM found) {
        wchar_t name[16] = {};
        GetClassNameW(window, name, 16);
        if (std::wstring(name) == L"#32770" && IsWindowVisible(window)) {
            *reinterpret_cast<HWND*>(found) = window;
            return FALSE;
        }
        return TRUE;
    }

    static void CALLBACK OnTimer(HWND, UINT, UINT_PTR, DWORD) {
        if (current_ != nullptr)
            current_->Answer();
    }

    // Whether the title, in the caption's font, fits beside the close button and the icon.
    static bool TitleFits(HWND box, const std::wstring& title) {
        const UINT dpi = GetDpiForWindow(box);
        NONCLIENTMETRICSW metrics{};
        metrics.cbSize = sizeof metrics;
        SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0, dpi);
        HDC dc = GetDC(box);
        HFONT font = CreateFontIndirectW(&metrics.lfCaptionFont);
        HGDIOBJ old = SelectObject(dc, font);
        SIZE extent{};
        GetTextExtentPoint32W(dc, title.c_str(), static_cast<int>(title.size()), &extent);
        SelectObject(dc, old);
        DeleteObject(font);
        ReleaseDC(box, dc);
        RECT outer;
        GetWindowRect(box, &outer);
        return extent.cx + GetSystemMetricsForDpi(SM_CXSIZE, dpi) +
                   GetSystemMetricsForDpi(SM_CXSMICON, dpi) <
               outer.right - outer.left;
    }

    void Answer() {
        HWND box = nullptr;
        EnumThreadWindows(GetCurrentThreadId(), NoteBox, reinterpret_cast<LPARAM>(&box));
        if (box == nullptr)
            return;
        SeenBox seen;
        seen.title = WindowText(box);
        seen.text = WindowText(GetDlgItem(box, 0xFFFF));
        seen.ownedByTheBoard = GetWindow(box, GW_OWNER) == board_;
        seen.boardDisabled = !IsWindowEnabled(board_);
        seen.boardMatchedData = matches_();
        seen.titleWhole = TitleFits(box, seen.title);
        seen_.push_back(seen);
        HWND button = GetDlgItem(box, IDYES);
        if (button == nullptr)
            button = GetDlgItem(box, IDOK);
        SendMessageW(button, BM_CLICK, 0, 0);
    }

    static inline MessageBoxAnswerer* current_ = nullptr;
    HWND board_;
    std::function<bool()> matches_;
    UINT_PTR timer_ = 0;
    std::vector<SeenBox> seen_;
};

class BoardTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_.Write({"animal", "bridge", "castle", "dinner"});
        board_ = std::make_unique<StartedBoard>(folder_.LexiconPath(), GetModuleHandleW(nullptr),
                                                SW_SHOWNORMAL);
        Pump();
    }
    void TearDown() override { board_.reset(); }

    // Lets the window handle what is pending, as the program's own loop would.
    static void Pump() {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }

    GameLink& Game() { return board_->Game(); }
    BoardWindow& Window() { return board_->Window(); }
    const Control& C(std::string_view name, int index = Control::kNoIndex) {
        const Control* control = Game().Find(name, index);
        EXPECT_NE(control, nullptr) << name << " " << index;
        return *control;
    }
    HWND Of(std::string_view name, int index = Control::kNoIndex) {
        return Window().WindowOf(C(name, index));
    }
    std::wstring TextOf(std::string_view name, int index = Control::kNoIndex) {
        return WindowText(Of(name, index));
    }
    bool Shows(std::string_view name, int index = Control::kNoIndex) {
        return IsWindowVisible(Of(name, index)) != FALSE;
    }
    bool Checked(std::string_view name, int index = Control::kNoIndex) {
        return SendMessageW(Of(name, index), BM_GETCHECK, 0, 0) == BST_CHECKED;
    }
    // A click with the mouse on the control's window.
    void Click(std::string_view name, int index = Control::kNoIndex) {
        SendMessageW(Of(name, index), BM_CLICK, 0, 0);
        Pump();
    }
    // Selects what a guess box holds and types over it, a character at a time.
    void TypeInto(std::string_view name, int index, const std::wstring& typed) {
        const HWND box = Of(name, index);
        SetFocus(box);
        SendMessageW(box, EM_SETSEL, 0, -1);
        for (wchar_t c : typed) SendMessageW(box, WM_CHAR, c, 1);
        Pump();
    }
    // The letter a letter box shows, read back from its name, as a screen reader reads it:
    // "Your letter 3, r" (and ", held" after it while it is in the hand).
    std::wstring LetterIn(std::string_view name, int index) {
        const std::wstring text = TextOf(name, index);
        const std::wstring what = ToWide(AccessibleName(C(name, index))) + L", ";
        if (text.rfind(what, 0) != 0)
            return L"?";
        const std::wstring rest = text.substr(what.size());
        return rest.substr(0, rest.find(L','));
    }
    // Whether the yellow row shows the game's letters.
    bool RowMatchesData() {
        for (int i = 1; i <= 6; ++i) {
            const Text& letter = C("Text1", i).text;
            if (!letter.empty() && LetterIn("Text1", i) != ToWide(letter))
                return false;
        }
        return true;
    }
    MessageBoxAnswerer Answerer() {
        return MessageBoxAnswerer(Window().Handle(), [this] { return RowMatchesData(); });
    }

    test::WordListFolder folder_;
    std::unique_ptr<StartedBoard> board_;
};

const char* const kGameFrames[] = {"Frame2", "Frame3", "Frame4", "Frame5", "Frame7", "Frame9"};

void ExpectBoxesBehaved(const std::vector<SeenBox>& seen) {
    for (const SeenBox& box : seen) {
        const std::string text = ToUtf8(FromWide(box.text));
        EXPECT_TRUE(box.ownedByTheBoard) << text;
        EXPECT_TRUE(box.boardDisabled) << text;
        EXPECT_TRUE(box.titleWhole) << text;
        EXPECT_TRUE(box.boardMatchedData) << text;
    }
}

// A whole game from the level choice to a correct guess, and back to the level choice.
TEST_F(BoardTest, AWholeGameFromTheLevelChoiceToACorrectGuess) {
    // The level choice alone, on its red backdrop, centred on it.
    EXPECT_EQ(WindowText(Window().Handle()), L"Worvane");
    EXPECT_TRUE(Shows("Frame1"));
    EXPECT_TRUE(Shows("Command2"));
    for (const char* frame : kGameFrames) EXPECT_FALSE(Shows(frame)) << frame;
    RECT frame;
    RECT backdrop;
    GetWindowRect(Of("Frame1"), &frame);
    GetWindowRect(Of("Command2"), &backdrop);
    EXPECT_NEAR((frame.left + frame.right) / 2.0, (backdrop.left + backdrop.right) / 2.0, 1);
    EXPECT_NEAR((frame.top + frame.bottom) / 2.0, (backdrop.top + backdrop.bottom) / 2.0, 1);
    EXPECT_LT(backdrop.left, frame.left);
    EXPECT_GT(backdrop.bottom, frame.bottom);
    for (int level = 1; level <= 6; ++level) {
        EXPECT_EQ(TextOf("Option1", level), L"Level " + std::to_wstring(level));
        EXPECT_FALSE(Checked("Option1", level));
    }

    // A level, then another: the last one counts, and only it is chosen.
    Click("Option1", 4);
    Click("Option1", 2);
    EXPECT_TRUE(Checked("Option1", 2));
    EXPECT_FALSE(Checked("Option1", 4));
    {
        const MessageBoxAnswerer answerer = Answerer();
        Click("Command1");
        EXPECT_EQ(answerer.Seen().size(), 0u);
    }
    EXPECT_FALSE(Shows("Frame1"));
    EXPECT_FALSE(Shows("Command2"));
    for (const char* frame : kGameFrames) EXPECT_TRUE(Shows(frame)) << frame;
    EXPECT_EQ(WindowText(Window().Handle()).rfind(L"Worvane - Level: 2   ", 0), 0u);
    EXPECT_TRUE(Checked("Check1"));
    EXPECT_TRUE(Shows("Label5"));
    EXPECT_EQ(TextOf("Label5"), L"Your go");  // "YOUR GO" by its spoken name
    EXPECT_EQ(TextOf("YourScore"), L"0");
    for (int i = 1; i <= 6; ++i) {
        EXPECT_EQ(LetterIn("Text1", i).size(), 1u) << i;
        EXPECT_EQ(LetterIn("Text1", i), ToWide(C("Text1", i).text)) << i;
    }

    // Two yellow boxes change places.
    const std::wstring first = LetterIn("Text1", 1);
    const std::wstring second = LetterIn("Text1", 2);
    Click("Text1", 1);
    EXPECT_NE(TextOf("Text1", 1).find(L"held"), std::wstring::npos);
    Click("Text1", 2);
    EXPECT_EQ(LetterIn("Text1", 1), second);
    EXPECT_EQ(LetterIn("Text1", 2), first);

    // "Pass": the computer's go runs inside the click, its message boxes answered; then it is
    // the player's go again.
    {
        const MessageBoxAnswerer answerer = Answerer();
        Click("Command13");
        ExpectBoxesBehaved(answerer.Seen());
    }
    EXPECT_TRUE(Shows("Label5"));
    EXPECT_TRUE(RowMatchesData());

    // The guess, typed into the rows under the secret words, each told by its first letter.
    const std::vector<std::wstring> words = {L"animal", L"bridge", L"castle", L"dinner"};
    const char* const rows[] = {"Text6", "Text7", "Text8"};
    const char* const cells[] = {"Word1", "Word2", "Word3"};
    for (int k = 0; k < 3; ++k) {
        const std::wstring shown = LetterIn(cells[k], 1);
        const auto word = std::find_if(words.begin(), words.end(), [&](const std::wstring& w) {
            return w.substr(0, 1) == shown;
        });
        ASSERT_NE(word, words.end()) << ToUtf8(FromWide(shown));
        EXPECT_EQ(LetterIn(cells[k], 2), L"hidden");
        for (int i = 1; i <= 6; ++i) {
            const std::wstring letter = word->substr(static_cast<std::size_t>(i - 1), 1);
            TypeInto(rows[k], i, letter);
            EXPECT_EQ(TextOf(rows[k], i), letter);
            EXPECT_EQ(ToWide(C(rows[k], i).text), letter);
        }
    }
    {
        const MessageBoxAnswerer answerer = Answerer();
        Click("Command7");
        const std::vector<std::wstring> texts = answerer.Texts();
        ASSERT_GE(texts.size(), 3u);
        EXPECT_EQ(texts[0], L"CORRECT!! Well Done");
        EXPECT_EQ(answerer.Seen().back().title, L"New Game");
        EXPECT_EQ(texts.back(), L"Play Again");
        ExpectBoxesBehaved(answerer.Seen());
    }
    // "Yes" to playing again: the level choice again, the scores back at "0".
    EXPECT_TRUE(Shows("Frame1"));
    EXPECT_TRUE(Shows("Command2"));
    EXPECT_FALSE(Shows("Frame4"));
    EXPECT_EQ(TextOf("YourScore"), L"0");
    EXPECT_EQ(TextOf("MyScore"), L"0");
}

// Each control is drawn with the font the board gives it, in a face this Windows has, and
// every caption fits inside its control.
TEST_F(BoardTest, EveryControlHasAnInstalledFaceAndNoCaptionIsClipped) {
    HDC dc = GetDC(Window().Handle());
    const UINT dpi = Window().Dpi();
    auto px = [dpi](int at96) { return MulDiv(at96, static_cast<int>(dpi), 96); };
    for (const Control* control : Game().Controls()) {
        SCOPED_TRACE(control->DisplayName());
        const HWND window = Window().WindowOf(*control);
        const HFONT font = Window().FontOf(*control);
        ASSERT_NE(font, nullptr);
        // Every control holds its font, those the board draws itself too.
        EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0)), font);
        HGDIOBJ old = SelectObject(dc, font);
        wchar_t face[LF_FACESIZE] = {};
        GetTextFaceW(dc, LF_FACESIZE, face);
        EXPECT_EQ(std::wstring(face), ChosenFace(control->look.font.value_or(DefaultFont()), dpi));
        const std::wstring caption = ToWide(control->text);
        SIZE extent{};
        GetTextExtentPoint32W(dc, caption.c_str(), static_cast<int>(caption.size()), &extent);
        TEXTMETRICW metrics;
        GetTextMetricsW(dc, &metrics);
        SelectObject(dc, old);
        RECT place;
        GetClientRect(window, &place);
        const int width = place.right - place.left;
        switch (control->kind) {
            case ControlKind::Button:
                EXPECT_LE(extent.cx + px(4), width) << ToUtf8(control->text);
                break;
            case ControlKind::Label:
                EXPECT_LE(extent.cx, width) << ToUtf8(control->text);
                break;
            case ControlKind::OptionButton:
            case ControlKind::CheckBox:
                // The mark and the gap after it.
                EXPECT_LE(extent.cx + GetSystemMetricsForDpi(SM_CXMENUCHECK, dpi) + px(4), width)
                    << ToUtf8(control->text);
                break;
            case ControlKind::Frame:
                EXPECT_LE(extent.cx + 2 * metrics.tmAveCharWidth, width) << ToUtf8(control->text);
                break;
            default:
                break;
        }
    }
    ReleaseDC(Window().Handle(), dc);
}

// The columns a control draws ink in, as it prints itself: the first and the last, or -1.
std::pair<int, int> InkColumns(HWND window) {
    RECT inside;
    GetClientRect(window, &inside);
    HDC screen = GetDC(window);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, inside.right, inside.bottom);
    HGDIOBJ old = SelectObject(dc, bitmap);
    SendMessageW(window, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT | PRF_ERASEBKGND);
    const COLORREF background = GetPixel(dc, inside.right - 1, 0);
    int first = -1;
    int last = -1;
    for (int x = 0; x < inside.right; ++x) {
        for (int y = 0; y < inside.bottom; ++y) {
            if (GetPixel(dc, x, y) != background) {
                first = first < 0 ? x : first;
                last = x;
                break;
            }
        }
    }
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    ReleaseDC(window, screen);
    return {first, last};
}

// What Windows draws itself, labels, the level options and the check box, keeps its caption
// off its edges: a caption cut short would run into the last column.
TEST_F(BoardTest, CaptionsWindowsDrawsStayInsideTheirControls) {
    for (const Control* control : Game().Controls()) {
        if (control->text.empty() ||
            (control->kind != ControlKind::Label && control->kind != ControlKind::OptionButton &&
             control->kind != ControlKind::CheckBox)) {
            continue;
        }
        SCOPED_TRACE(control->DisplayName() + " " + ToUtf8(control->text));
        const HWND window = Window().WindowOf(*control);
        RECT inside;
        GetClientRect(window, &inside);
        const auto [first, last] = InkColumns(window);
        ASSERT_GE(first, 0) << "nothing drawn";
        EXPECT_LT(last, inside.right - 1);
        if (control->look.centred) {
            EXPECT_GT(first, 0);
        }
    }
}

class KeyboardTest : public BoardTest {
  protected:
    const Control* Focused() { return Window().ControlOf(GetFocus()); }
    static std::string Name(const Control* c) { return c != nullptr ? c->DisplayName() : "-"; }
    // A key pressed and let go on what has the focus, the board itself when nothing has it.
    void Key(WPARAM key, bool shift = false) {
        BYTE keys[256] = {};
        GetKeyboardState(keys);
        keys[VK_SHIFT] = shift ? 0x80 : 0;
        SetKeyboardState(keys);
        HWND target = GetFocus() != nullptr ? GetFocus() : Window().Handle();
        SendMessageW(target, WM_KEYDOWN, key, 1);
        SendMessageW(target, WM_KEYUP, key, 0xC0000001);
        keys[VK_SHIFT] = 0;
        SetKeyboardState(keys);
        Pump();
    }
    // The controls Tab reaches now, in the board's order, from the one that has the focus.
    std::vector<std::string> ExpectedRound() {
        std::vector<std::string> order;
        for (const Control* c : Game().TabOrder()) {
            if (Game().TakesTabNow(*c))
                order.push_back(c->DisplayName());
        }
        const auto start = std::find(order.begin(), order.end(), Name(Focused()));
        EXPECT_NE(start, order.end()) << Name(Focused());
        if (start != order.end())
            std::rotate(order.begin(), start, order.end());
        return order;
    }
    // Tab goes once round in that order, and Shift+Tab back the same way.
    void ExpectRound() {
        if (Focused() == nullptr)
            Key(VK_TAB);
        const std::vector<std::string> order = ExpectedRound();
        std::vector<std::string> forth;
        std::vector<std::string> back;
        for (std::size_t i = 0; i < order.size(); ++i) {
            forth.push_back(Name(Focused()));
            Key(VK_TAB);
        }
        for (std::size_t i = 0; i < order.size(); ++i) {
            Key(VK_TAB, true);
            back.insert(back.begin(), Name(Focused()));
        }
        EXPECT_EQ(forth, order);
        EXPECT_EQ(back, order);
    }
    void TabTo(std::string_view name, int index = Control::kNoIndex) {
        const Control& target = C(name, index);
        for (int i = 0; i < 200 && Focused() != &target; ++i) Key(VK_TAB);
        ASSERT_EQ(Focused(), &target) << target.DisplayName();
    }
};

// The board's Tab order at the level choice, in a game and with a letter held; Space and Return
// press what has the focus, through the same handler as a click, and the focus goes where the
// game says after a press.
TEST_F(KeyboardTest, TabGoesRoundInTheBoardsOrderAndSpaceAndReturnPress) {
    ExpectRound();
    // The focus alone chooses no level.
    TabTo("Option1", 3);
    EXPECT_FALSE(Checked("Option1", 3));
    Key(VK_SPACE);
    EXPECT_TRUE(Checked("Option1", 3));
    TabTo("Command1");
    Key(VK_RETURN);
    ASSERT_TRUE(Shows("Frame4"));
    EXPECT_EQ(WindowText(Window().Handle()).rfind(L"Worvane - Level: 3   ", 0), 0u);
    EXPECT_EQ(Focused(), &C("Command9"));
    ExpectRound();

    // A yellow box and then a lilac box, pressed from the keyboard, exchange their letters.
    // While the letter is held, Tab reaches the lilac boxes and passes by the rotations.
    const std::wstring yellow = LetterIn("Text1", 2);
    const std::wstring lilac = LetterIn("SwapLetters", 4);
    TabTo("Text1", 2);
    Key(VK_SPACE);
    ASSERT_TRUE(Game().TakesTabNow(C("SwapLetters", 4)));
    EXPECT_FALSE(Game().TakesTabNow(C("Command4")));
    ExpectRound();
    TabTo("SwapLetters", 4);
    Key(VK_RETURN);
    EXPECT_EQ(LetterIn("Text1", 2), lilac);
    EXPECT_EQ(LetterIn("SwapLetters", 4), yellow);
    EXPECT_FALSE(IsWindowEnabled(Of("SwapLetters", 4)));
    // The pressed box went out of play: the focus stays on the board.
    EXPECT_NE(Focused(), nullptr);
    EXPECT_NE(Focused(), &C("SwapLetters", 4));
}

// The window opens with the keyboard on the first level; the arrow keys move through the levels
// as in any radio group, round from the last to the first, and each level they reach is the
// chosen one and has the focus.
TEST_F(KeyboardTest, TheArrowKeysChooseTheNextOrThePreviousLevel) {
    // The window opens with the focus on the first level, none chosen yet.
    ASSERT_EQ(Focused(), &C("Option1", 1));
    EXPECT_FALSE(Checked("Option1", 1));
    const struct {
        WPARAM key;
        int level;
    } steps[] = {{VK_DOWN, 2}, {VK_RIGHT, 3}, {VK_UP, 2}, {VK_LEFT, 1}, {VK_UP, 6}, {VK_DOWN, 1}};
    for (const auto& step : steps) {
        Key(step.key);
        SCOPED_TRACE(step.level);
        EXPECT_EQ(Focused(), &C("Option1", step.level));
        for (int level = 1; level <= 6; ++level)
            EXPECT_EQ(Checked("Option1", level), level == step.level) << level;
    }
    // OK then starts the game at the level the arrows chose.
    Key(VK_DOWN);
    TabTo("Command1");
    Key(VK_RETURN);
    EXPECT_EQ(WindowText(Window().Handle()).rfind(L"Worvane - Level: 2   ", 0), 0u);
}

// The name MSAA gives a window's client object, as a screen reader asks for it; "-" where
// there is none.
std::wstring MsaaName(HWND window) {
    // Wine 8's standard object answers for IUnknown, and IAccessible through it.
    static const GUID kAccessible = {
        0x618736e0, 0x3c3d, 0x11cf, {0x81, 0x0c, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71}};
    IUnknown* object = nullptr;
    if (FAILED(CreateStdAccessibleObject(window, OBJID_CLIENT, IID_IUnknown,
                                         reinterpret_cast<void**>(&object))))
        return L"no object";
    IAccessible* accessible = nullptr;
    const HRESULT found =
        object->QueryInterface(kAccessible, reinterpret_cast<void**>(&accessible));
    object->Release();
    if (FAILED(found))
        return L"no IAccessible";
    VARIANT self;
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR name = nullptr;
    accessible->get_accName(self, &name);
    std::wstring text = name != nullptr ? std::wstring(name) : L"-";
    SysFreeString(name);
    accessible->Release();
    return text.empty() ? L"-" : text;
}

// A screen reader asking through MSAA hears each control by the name the game gives it, the
// letter boxes' letters and the held letter included, as the board stands. (Wine's objects give
// every window the role of a plain window; Windows' own give a button's, a radio button's...)
TEST_F(BoardTest, MsaaNamesEachControlAsTheGameSpeaksIt) {
    CoInitialize(nullptr);
    Click("Option1", 5);
    Click("Command1");
    Click("Text1", 3);
    for (const Control* control : Game().Controls()) {
        // A text box's window text is the text it holds; Windows names it from elsewhere.
        const SpokenControl spoken = Game().Speak(*control);
        if (control->kind == ControlKind::TextBox && spoken.role != SpokenRole::Button)
            continue;
        SCOPED_TRACE(control->DisplayName());
        const std::wstring expected = spoken.name.empty() ? L"-" : ToWide(spoken.name);
        EXPECT_EQ(ToUtf8(FromWide(MsaaName(Window().WindowOf(*control)))),
                  ToUtf8(FromWide(expected)));
    }
    EXPECT_NE(MsaaName(Of("Text1", 3)).find(L", held"), std::wstring::npos);
    CoUninitialize();
}

// The game's titles fit its boxes as wine sizes them; a title far wider than its box's text
// and buttons shows the widening, which keeps it whole.
TEST_F(BoardTest, AMessageBoxIsWidenedForATitleWiderThanItsText) {
    const MessageBoxAnswerer answerer = Answerer();
    EXPECT_EQ(ShowMessageBox(Window().Handle(), L"Yes?",
                             L"A title far wider than the text and the buttons of its box",
                             MB_YESNO | MB_APPLMODAL),
              IDYES);
    ASSERT_EQ(answerer.Seen().size(), 1u);
    EXPECT_EQ(answerer.Seen()[0].text, L"Yes?");
    ExpectBoxesBehaved(answerer.Seen());
}

// A move to a monitor of another DPI lays the board out again at that DPI: each control where
// the table puts it, its font at the new size, the outer size held in twips.
TEST_F(BoardTest, ANewDpiLaysTheBoardOutAgain) {
    Click("Option1", 2);
    Click("Command1");
    const UINT before = Window().Dpi();
    const UINT after = before * 3 / 2;
    RECT proposed;
    GetWindowRect(Window().Handle(), &proposed);
    SendMessageW(Window().Handle(), WM_DPICHANGED, MAKEWPARAM(after, after),
                 reinterpret_cast<LPARAM>(&proposed));
    Pump();
    ASSERT_EQ(Window().Dpi(), after);
    auto px = [after](double twips) {
        return static_cast<LONG>(std::lround(twips * after / 1440));
    };
    RECT outer;
    GetWindowRect(Window().Handle(), &outer);
    EXPECT_EQ(outer.right - outer.left, px(Game().Width()));
    EXPECT_EQ(outer.bottom - outer.top, px(Game().Height()));
    for (const char* name : {"Frame4", "Command3", "Label1"}) {
        const Control& control = C(name);
        RECT place;
        GetWindowRect(Window().WindowOf(control), &place);
        MapWindowPoints(nullptr, GetParent(Window().WindowOf(control)),
                        reinterpret_cast<POINT*>(&place), 2);
        EXPECT_EQ(place.left, px(control.left)) << name;
        EXPECT_EQ(place.top, px(control.top)) << name;
        EXPECT_EQ(place.right - place.left, px(control.width)) << name;
    }
    const Control& letter = C("Text1", 1);
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(Of("Text1", 1), WM_GETFONT, 0, 0)), sizeof font,
               &font);
    EXPECT_EQ(font.lfHeight, -std::lround(letter.look.font->points * after / 72.0));
}

// Typing goes into the guess boxes only; the letters the game shows in the others take none.
TEST_F(BoardTest, TypingReachesTheGuessBoxesAlone) {
    Click("Option1", 1);
    Click("Command1");
    TypeInto("Text7", 3, L"q");
    EXPECT_EQ(TextOf("Text7", 3), L"q");
    EXPECT_EQ(C("Text7", 3).text, U"q");
    const std::wstring before = TextOf("MyLetters", 1);
    TypeInto("MyLetters", 1, L"z");
    EXPECT_EQ(TextOf("MyLetters", 1), before);
    EXPECT_EQ(ToWide(C("MyLetters", 1).text), before);
}

// "Show Responses" follows a click and the keyboard's Space, in the game as on the board; a size
// the player or another program sets is undone, and minimising does not upset the rule.
TEST_F(KeyboardTest, TheCheckBoxTakesClicksAndSpaceAndTheSizeIsHeld) {
    Click("Option1", 2);
    Click("Command1");
    ASSERT_TRUE(Checked("Check1"));
    Click("Check1");
    EXPECT_FALSE(Checked("Check1"));
    EXPECT_FALSE(C("Check1").checked);
    TabTo("Check1");
    Key(VK_SPACE);
    EXPECT_TRUE(Checked("Check1"));
    EXPECT_TRUE(C("Check1").checked);

    RECT held;
    GetWindowRect(Window().Handle(), &held);
    SetWindowPos(Window().Handle(), nullptr, 0, 0, held.right - held.left + 120,
                 held.bottom - held.top + 80, SWP_NOMOVE | SWP_NOZORDER);
    Pump();
    RECT after;
    GetWindowRect(Window().Handle(), &after);
    EXPECT_EQ(after.right - after.left, held.right - held.left);
    EXPECT_EQ(after.bottom - after.top, held.bottom - held.top);
    ShowWindow(Window().Handle(), SW_MINIMIZE);
    Pump();
    ShowWindow(Window().Handle(), SW_RESTORE);
    Pump();
    GetWindowRect(Window().Handle(), &after);
    EXPECT_EQ(after.right - after.left, held.right - held.left);
    EXPECT_EQ(after.bottom - after.top, held.bottom - held.top);
    EXPECT_EQ(Game().Width(), 9960);
    EXPECT_EQ(Game().Height(), 7484);
}

// A game on a word list in which every six letters of a, b and c spell a word, so that any
// rack scores and a letter can be bought.
class SpokenTest : public KeyboardTest {
  protected:
    void SetUp() override {
        std::vector<std::string> words;
        for (int n = 0; n < 729; ++n) {
            std::string word;
            for (int i = 0, rest = n; i < 6; ++i, rest /= 3)
                word += static_cast<char>('a' + rest % 3);
            words.push_back(word);
        }
        folder_.Write(words);
        board_ = std::make_unique<StartedBoard>(folder_.LexiconPath(), GetModuleHandleW(nullptr),
                                                SW_SHOWNORMAL);
        Pump();
        CoInitialize(nullptr);
    }
    void TearDown() override {
        board_.reset();
        CoUninitialize();
    }

    // The window lets its waiting words be said, as its own loop would, for a few seconds at
    // most.
    void LetWordsBeSaid() {
        for (int i = 0; i < 300 && Window().WordsWaiting(); ++i) {
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
            Pump();
        }
        EXPECT_FALSE(Window().WordsWaiting());
    }

    // The announcer says the door's words for the last input, as its window text and its MSAA
    // name, and each of naming is in them; the focus is not on it.
    void ExpectSaid(const std::vector<std::wstring>& naming) {
        LetWordsBeSaid();
        const HWND announcer = Window().Announcer();
        const std::wstring words = ToWide(Game().Announcement());
        ASSERT_FALSE(words.empty());
        wchar_t text[1024] = {};
        SendMessageW(announcer, WM_GETTEXT, 1024, reinterpret_cast<LPARAM>(text));
        EXPECT_EQ(ToUtf8(FromWide(text)), ToUtf8(FromWide(words)));
        EXPECT_EQ(ToUtf8(FromWide(MsaaName(announcer))), ToUtf8(FromWide(words)));
        for (const std::wstring& part : naming) {
            EXPECT_NE(words.find(part), std::wstring::npos)
                << ToUtf8(FromWide(part)) << " in " << ToUtf8(FromWide(words));
        }
        EXPECT_NE(GetFocus(), announcer);
    }
};

// A swap, "Pass" (whose message boxes come first) and a buy are each said in the door's words,
// naming what changed; the announcer never has the focus, and Tab passes it by.
TEST_F(SpokenTest, TheBoardSaysTheDoorsWordsAfterAnInputAndKeepsTheFocus) {
    Click("Option1", 6);
    Click("Command1");
    ASSERT_TRUE(Shows("Frame4"));
    const HWND announcer = Window().Announcer();
    ASSERT_NE(announcer, nullptr);
    EXPECT_TRUE(IsWindowVisible(announcer));
    EXPECT_EQ(GetWindowLongPtrW(announcer, GWL_STYLE) & WS_TABSTOP, 0);
    ExpectSaid({L"level 6"});

    // Two yellow boxes with different letters, where the row has them, change places from the
    // keyboard.
    const std::wstring first = LetterIn("Text1", 1);
    int other = 2;
    for (int i = 6; i >= 2; --i) {
        if (LetterIn("Text1", i) != first)
            other = i;
    }
    const std::wstring second = LetterIn("Text1", other);
    TabTo("Text1", 1);
    Key(VK_SPACE);
    ExpectSaid({L" " + first + L" from your letter 1"});
    TabTo("Text1", other);
    Key(VK_SPACE);
    ExpectSaid({L"Swapped " + first + L" and " + second});
    EXPECT_EQ(Focused(), &C("Text1", other));

    // Tab goes round the board's ring and never reaches the announcer.
    for (std::size_t i = 0; i < Game().TabOrder().size(); ++i) {
        Key(VK_TAB);
        EXPECT_NE(GetFocus(), announcer);
    }
    ExpectRound();

    // "Pass": the words come once its message boxes have closed and the board is back.
    {
        const MessageBoxAnswerer answerer = Answerer();
        Click("Command13");
        ExpectBoxesBehaved(answerer.Seen());
        ExpectSaid({L"passed", L"computer's score " + TextOf("MyScore")});
        EXPECT_NE(Focused(), nullptr);
    }

    // Two words scored buy a hidden letter of a secret word.
    for (int i = 0; i < 2; ++i) {
        const MessageBoxAnswerer answerer = Answerer();
        Click("Command3");
        LetWordsBeSaid();
    }
    ASSERT_GE(std::stoi(TextOf("YourScore")), 100);
    const std::wstring before = TextOf("YourScore");
    const char* const rows[] = {"Word1", "Word2", "Word3"};
    const char* row = nullptr;
    int cell = 0;
    for (const char* r : rows) {
        for (int i = 1; i <= 6 && row == nullptr; ++i) {
            if (Shows(r, i) && IsWindowEnabled(Of(r, i)) && LetterIn(r, i) == L"hidden") {
                row = r;
                cell = i;
            }
        }
    }
    ASSERT_NE(row, nullptr);
    Click(row, cell);
    const std::wstring bought = LetterIn(row, cell);
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_EQ(std::stoi(TextOf("YourScore")), std::stoi(before) - 100);
    ExpectSaid({L"Bought " + bought, L"letter " + std::to_wstring(cell), L"100",
                L"your score " + TextOf("YourScore")});
}

}  // namespace
}  // namespace worvane
