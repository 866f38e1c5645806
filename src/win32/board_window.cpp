// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// board_window.cpp: making the board's controls, showing the game's data in them, drawing the
// ones the board draws itself, and turning clicks, keys and typing into the game's input.
#include "win32/board_window.h"

#include <algorithm>
#include <cmath>

#include "door/look.h"
#include "win32/wide_text.h"

namespace worvane {

namespace {

constexpr wchar_t kBoardClass[] = L"WorvaneBoard";
constexpr wchar_t kFrameClass[] = L"WorvaneFrame";
// The board's window style: a caption, the system menu, minimising; no sizing border and no
// maximising, as the size is held.
constexpr DWORD kBoardStyle =
    WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
// The board's timer that says words waiting since a message box.
constexpr UINT_PTR kSayTimer = 1;
// How long words wait for the board to be active again after a message box, where a window
// manager brings it back later than the box's close, in milliseconds.
constexpr UINT kActivationWait = 1000;
// How long the last words stay to be read before the program ends, in milliseconds.
constexpr ULONGLONG kEndingWait = 1000;
// The announcer's control identifier, beyond the board's controls, which count from 1.
constexpr INT_PTR kAnnouncerId = 0x7FFF;

COLORREF Ref(const Colour& c) {
    return RGB(c.red, c.green, c.blue);
}

Colour FromRef(COLORREF c) {
    return {GetRValue(c), GetGValue(c), GetBValue(c)};
}

Colour System(int index) {
    return FromRef(GetSysColor(index));
}

std::wstring WindowText(HWND window) {
    const int length = GetWindowTextLengthW(window);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), length + 1)));
    return text;
}

bool IsPressKey(WPARAM key) {
    return key == VK_SPACE || key == VK_RETURN;
}

// +1 for Down and Right, -1 for Up and Left, 0 for any other key.
int ArrowStep(WPARAM key) {
    switch (key) {
        case VK_DOWN:
        case VK_RIGHT:
            return 1;
        case VK_UP:
        case VK_LEFT:
            return -1;
        default:
            return 0;
    }
}

// A dashed ring in the text colour, inside the edge, as the board shows the keyboard's focus.
void DrawFocusRing(HDC dc, RECT ring, COLORREF colour, int width) {
    LOGBRUSH brush{BS_SOLID, colour, 0};
    HPEN pen = ExtCreatePen(PS_GEOMETRIC | PS_DASH | PS_ENDCAP_FLAT, static_cast<DWORD>(width),
                            &brush, 0, nullptr);
    HGDIOBJ oldPen = SelectObject(dc, pen);
    HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
    Rectangle(dc, ring.left, ring.top, ring.right, ring.bottom);
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
    DeleteObject(pen);
}

void DrawCentred(HDC dc, const Text& text, RECT place, COLORREF colour) {
    const std::wstring wide = ToWide(text);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, colour);
    DrawTextW(dc, wide.c_str(), static_cast<int>(wide.size()), &place,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

}  // namespace

BoardWindow::BoardWindow(GameLink& game, HINSTANCE instance) : game_(game) {
    static const ATOM registered = [instance] {
        WNDCLASSEXW board{};
        board.cbSize = sizeof board;
        board.lpfnWndProc = BoardProc;
        board.hInstance = instance;
        board.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(1));
        board.hIconSm = board.hIcon;
        board.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // the arrow
        board.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        board.lpszClassName = kBoardClass;
        RegisterClassExW(&board);
        WNDCLASSEXW frame{};
        frame.cbSize = sizeof frame;
        frame.lpfnWndProc = DefWindowProcW;
        frame.hInstance = instance;
        frame.hCursor = board.hCursor;
        frame.lpszClassName = kFrameClass;
        return RegisterClassExW(&frame);
    }();
    (void)registered;
    window_ = CreateWindowExW(0, kBoardClass, ToWide(game_.Caption()).c_str(), kBoardStyle,
                              CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr,
                              nullptr, instance, this);
    dpi_ = GetDpiForWindow(window_);
    tooltips_ =
        CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                        WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT, CW_USEDEFAULT,
                        CW_USEDEFAULT, CW_USEDEFAULT, window_, nullptr, instance, nullptr);
    Build();
    // Visible, so that a screen reader takes it for something shown, but one pixel in the
    // corner beneath every control; not a tab stop, and a static without SS_NOTIFY lets the
    // mouse through, so it never takes the focus.
    announcer_ = CreateWindowExW(
        0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | SS_OWNERDRAW | SS_NOPREFIX, 0,
        0, 1, 1, window_, reinterpret_cast<HMENU>(kAnnouncerId), instance, nullptr);
    SetWindowPos(announcer_, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    // The focus ring shows from the start, not only once a key has been pressed.
    SendMessageW(window_, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
    Redraw();
}

BoardWindow::~BoardWindow() {
    if (window_ != nullptr) {
        SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
        DestroyWindow(window_);
    }
    for (const auto& [key, brush] : brushes_) DeleteObject(brush);
}

void BoardWindow::Build() {
    for (const Control* control : game_.Controls()) {
        Shown shown;
        shown.control = control;
        const SpokenRole role = game_.Speak(*control).role;
        switch (control->kind) {
            case ControlKind::Frame:
                shown.form = Form::Frame;
                break;
            case ControlKind::TextBox:
                shown.form = role == SpokenRole::Button         ? Form::Letter
                             : role == SpokenRole::EditableText ? Form::Edit
                                                                : Form::ReadOnly;
                break;
            case ControlKind::Button:
                shown.form = role == SpokenRole::Button ? Form::Button : Form::Backdrop;
                break;
            case ControlKind::OptionButton:
                shown.form = Form::Radio;
                break;
            case ControlKind::CheckBox:
                shown.form = Form::Check;
                break;
            case ControlKind::ListBox:
                shown.form = Form::List;
                break;
            case ControlKind::Label:
                shown.form = Form::Label;
                break;
        }
        indexOf_[control] = shown_.size();
        shown_.push_back(std::move(shown));
        Make(shown_.back());
        indexOfWindow_[shown_.back().window] = shown_.size() - 1;
        AddTooltip(shown_.back());
    }
    ApplyFonts();
}

void BoardWindow::Make(Shown& shown) {
    const Control& control = *shown.control;
    const wchar_t* windowClass = L"BUTTON";
    DWORD style = WS_CHILD | WS_CLIPSIBLINGS;
    DWORD extended = 0;
    switch (shown.form) {
        case Form::Frame:
            windowClass = kFrameClass;
            style |= WS_CLIPCHILDREN;
            break;
        case Form::Button:
        case Form::Letter:
            style |= BS_OWNERDRAW;
            break;
        case Form::Radio:
            style |= BS_RADIOBUTTON;
            break;
        case Form::Check:
            style |= BS_CHECKBOX;
            break;
        case Form::Edit:
        case Form::ReadOnly:
            windowClass = L"EDIT";
            // A box scrolls its text rather than refusing a letter wider than itself.
            style |= ES_AUTOHSCROLL | (control.look.centred ? ES_CENTER : ES_LEFT) |
                     (shown.form == Form::ReadOnly ? ES_READONLY : 0);
            extended |= WS_EX_CLIENTEDGE;
            break;
        case Form::List:
            windowClass = L"LISTBOX";
            style |= LBS_NOINTEGRALHEIGHT | LBS_NOTIFY | WS_VSCROLL;
            extended |= WS_EX_CLIENTEDGE;
            break;
        case Form::Label:
            windowClass = L"STATIC";
            style |= SS_OWNERDRAW;
            break;
        case Form::Backdrop:
            windowClass = L"STATIC";
            break;
    }
    const HWND parent =
        control.container == nullptr ? window_ : shown_[indexOf_.at(control.container)].window;
    const auto id = reinterpret_cast<HMENU>(static_cast<INT_PTR>(shown_.size()));
    shown.window = CreateWindowExW(
        extended, windowClass, L"", style, 0, 0, 0, 0, parent, id,
        reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(window_, GWLP_HINSTANCE)), nullptr);
    // The table runs front to back: each control goes beneath the ones before it.
    SetWindowPos(shown.window, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    if (shown.form == Form::Radio || shown.form == Form::Check) {
        // A themed option button or check box draws its caption in the theme's colour; the
        // board's colours hold only without the theme.
        SetWindowTheme(shown.window, L"", L"");
    }
    SetWindowSubclass(shown.window, ControlProc, 1, reinterpret_cast<DWORD_PTR>(this));
}

void BoardWindow::AddTooltip(Shown& shown) {
    if (shown.control->look.tooltip.empty() || tooltips_ == nullptr)
        return;
    shown.tooltip = ToWide(shown.control->look.tooltip);
    TOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = window_;
    tool.uId = reinterpret_cast<UINT_PTR>(shown.window);
    tool.lpszText = shown.tooltip.data();
    SendMessageW(tooltips_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

HFONT BoardWindow::FontOf(const Control& control) {
    return fonts_.Get(control.look.font.value_or(DefaultFont()), dpi_);
}

void BoardWindow::ApplyFonts() {
    for (Shown& shown : shown_) {
        SendMessageW(shown.window, WM_SETFONT, reinterpret_cast<WPARAM>(FontOf(*shown.control)),
                     TRUE);
        // A new font brings its own margins, which would clip a wide letter in a box one
        // letter wide.
        if (shown.form == Form::Edit || shown.form == Form::ReadOnly)
            SendMessageW(shown.window, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, 0);
    }
    fonts_.KeepOnly(dpi_);
}

int BoardWindow::X(double twips) const {
    return static_cast<int>(std::lround(twips * dpi_ / 1440.0));
}

int BoardWindow::Y(double twips) const {
    return static_cast<int>(std::lround(twips * dpi_ / 1440.0));
}

SIZE BoardWindow::HeldOuterSize() const {
    return {X(game_.Width()), Y(game_.Height())};
}

HWND BoardWindow::WindowOf(const Control& control) const {
    const auto found = indexOf_.find(&control);
    return found == indexOf_.end() ? nullptr : shown_[found->second].window;
}

const Control* BoardWindow::ControlOf(HWND window) const {
    const Shown* shown = Find(window);
    return shown == nullptr ? nullptr : shown->control;
}

BoardWindow::Shown* BoardWindow::Find(HWND window) {
    const auto found = indexOfWindow_.find(window);
    return found == indexOfWindow_.end() ? nullptr : &shown_[found->second];
}

const BoardWindow::Shown* BoardWindow::Find(HWND window) const {
    const auto found = indexOfWindow_.find(window);
    return found == indexOfWindow_.end() ? nullptr : &shown_[found->second];
}

void BoardWindow::Show(int showCommand) {
    ApplyWindowSize();
    // In the middle of the work area of the monitor the window was made on.
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(window_, MONITOR_DEFAULTTOPRIMARY), &monitor);
    const SIZE outer = HeldOuterSize();
    const RECT& work = monitor.rcWork;
    SetWindowPos(window_, nullptr, work.left + (work.right - work.left - outer.cx) / 2,
                 work.top + (work.bottom - work.top - outer.cy) / 2, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    // The keyboard starts on the first control Tab reaches, "Level 1", as the Qt window does,
    // so the arrow keys and Space work from the first key; the board gives it back on activation.
    for (const Control* control : game_.TabOrder()) {
        if (game_.TakesTabNow(*control)) {
            lastFocus_ = WindowOf(*control);
            break;
        }
    }
    ShowWindow(window_, showCommand);
    if (lastFocus_ != nullptr)
        SetFocus(lastFocus_);
    UpdateWindow(window_);
}

void BoardWindow::ShowControl(Shown& shown) {
    const Control& control = *shown.control;
    const RECT place{X(control.left), Y(control.top), X(control.left) + X(control.width),
                     Y(control.top) + Y(control.height)};
    if (!EqualRect(&place, &shown.place)) {
        shown.place = place;
        SetWindowPos(shown.window, nullptr, place.left, place.top, place.right - place.left,
                     place.bottom - place.top, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    // The window's text is what a screen reader reads as the control's name. Where the board
    // draws a control itself (frames, buttons, letter boxes, labels), that is the game's spoken
    // name, which for a letter box holds the letter; where Windows draws it, it is the caption or
    // the box's text.
    switch (shown.form) {
        case Form::Frame:
        case Form::Button:
        case Form::Letter:
        case Form::Label: {
            std::wstring name = ToWide(game_.Speak(control).name);
            if (name != shown.name) {
                shown.name = name;
                SetWindowTextW(shown.window, shown.name.c_str());
            }
            if (control.text != shown.drawn) {
                shown.drawn = control.text;
                InvalidateRect(shown.window, nullptr, TRUE);
            }
            break;
        }
        case Form::Edit:
        case Form::ReadOnly:
            // Typing changes the box before the game hears of it: the box is compared, not the
            // text it was last given.
            if (FromWide(WindowText(shown.window)) != control.text)
                SetWindowTextW(shown.window, ToWide(control.text).c_str());
            break;
        case Form::Radio:
        case Form::Check:
            if (control.text != shown.drawn) {
                shown.drawn = control.text;
                SetWindowTextW(shown.window, ToWide(control.text).c_str());
            }
            break;
        case Form::List:
            // A list draws no text of its own: its window text is only its name.
            if (std::wstring name = ToWide(game_.Speak(control).name); name != shown.name) {
                shown.name = std::move(name);
                SetWindowTextW(shown.window, shown.name.c_str());
            }
            if (control.items != shown.items) {
                shown.items = control.items;
                SendMessageW(shown.window, LB_RESETCONTENT, 0, 0);
                for (const Text& item : shown.items) {
                    SendMessageW(shown.window, LB_ADDSTRING, 0,
                                 reinterpret_cast<LPARAM>(ToWide(item).c_str()));
                }
            }
            break;
        case Form::Backdrop:
            break;
    }
    if ((shown.form == Form::Radio || shown.form == Form::Check) &&
        control.checked != shown.checked) {
        shown.checked = control.checked;
        SendMessageW(shown.window, BM_SETCHECK, control.checked ? BST_CHECKED : BST_UNCHECKED, 0);
    }
    if (control.enabled != (IsWindowEnabled(shown.window) != FALSE))
        EnableWindow(shown.window, control.enabled);
    const bool visible = (GetWindowLongPtrW(shown.window, GWL_STYLE) & WS_VISIBLE) != 0;
    if (control.visible != visible)
        ShowWindow(shown.window, control.visible ? SW_SHOWNA : SW_HIDE);
}

void BoardWindow::Redraw() {
    for (Shown& shown : shown_) ShowControl(shown);
    std::wstring caption = ToWide(game_.Caption());
    if (caption != caption_) {
        caption_ = std::move(caption);
        SetWindowTextW(window_, caption_.c_str());
    }
    ApplyWindowSize();
}

// The game's Width and Height are the outer size, borders and caption included.
void BoardWindow::ApplyWindowSize() {
    if (IsIconic(window_))
        return;
    const SIZE held = HeldOuterSize();
    RECT outer;
    GetWindowRect(window_, &outer);
    if (outer.right - outer.left == held.cx && outer.bottom - outer.top == held.cy)
        return;
    applyingSize_ = true;
    SetWindowPos(window_, nullptr, 0, 0, held.cx, held.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    applyingSize_ = false;
}

const Control* BoardWindow::FocusedControl() const {
    return ControlOf(GetFocus());
}

void BoardWindow::Clicked(const Control& control) {
    if (ending_)
        return;
    const Control* before = FocusedControl();
    boxClosed_ = false;
    const bool taken = game_.Press(control);
    Redraw();
    SettleFocus(before);
    if (taken)
        Announce(game_.Announcement());
}

void BoardWindow::Announce(const Text& words) {
    if (words.empty())
        return;
    // Words still waiting are said first, each on its own.
    SayWaitingWords();
    const bool afterBox = boxClosed_;
    boxClosed_ = false;
    if (!afterBox) {
        Say(ToWide(words));
        return;
    }
    // After a message box the board comes back to the front and a screen reader says where the
    // focus is, which would cut the words short: they follow the board's activation (at once on
    // Windows, later under a window manager), or a moment at most.
    waitingWords_ = ToWide(words);
    SetTimer(window_, kSayTimer,
             GetActiveWindow() == window_ ? USER_TIMER_MINIMUM : kActivationWait, nullptr);
}

void BoardWindow::Say(const std::wstring& words) {
    SetWindowTextW(announcer_, words.c_str());
    NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, announcer_, OBJID_CLIENT, CHILDID_SELF);
    // Screen readers read an alert out by its name, wherever the focus is.
    NotifyWinEvent(EVENT_SYSTEM_ALERT, announcer_, OBJID_CLIENT, CHILDID_SELF);
}

void BoardWindow::SayWaitingWords() {
    if (waitingWords_.empty())
        return;
    KillTimer(window_, kSayTimer);
    const std::wstring words = std::move(waitingWords_);
    waitingWords_.clear();
    Say(words);
}

void BoardWindow::SayEnding() {
    ending_ = true;
    SayWaitingWords();
    const Text words = game_.EndingWords();
    if (words.empty() || window_ == nullptr)
        return;
    Say(ToWide(words));
    // A screen reader in another process asks for the words with messages it sends to this
    // thread; only those are answered meanwhile, so nothing queued reaches the game.
    const ULONGLONG until = GetTickCount64() + kEndingWait;
    for (ULONGLONG now = GetTickCount64(); now < until; now = GetTickCount64()) {
        MsgWaitForMultipleObjectsEx(0, nullptr, static_cast<DWORD>(until - now), QS_SENDMESSAGE, 0);
        MSG message;
        PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
    }
}

void BoardWindow::SettleFocus(const Control* before) {
    const Control* target = game_.FocusAfterPress(before, FocusedControl());
    if (target == nullptr)
        return;
    const HWND window = WindowOf(*target);
    if (GetFocus() != window)
        SetFocus(window);
}

// Tab and Shift+Tab go round the controls the keyboard reaches now, in the game's order.
void BoardWindow::Tab(const Control* from, bool backwards) {
    const std::vector<const Control*>& order = game_.TabOrder();
    const auto count = static_cast<std::ptrdiff_t>(order.size());
    if (count == 0)
        return;
    const auto at = std::find(order.begin(), order.end(), from);
    std::ptrdiff_t i = at != order.end() ? at - order.begin() : backwards ? 0 : count - 1;
    for (std::ptrdiff_t step = 0; step < count; ++step) {
        i = (i + (backwards ? count - 1 : 1)) % count;
        if (game_.TakesTabNow(*order[static_cast<std::size_t>(i)])) {
            SetFocus(WindowOf(*order[static_cast<std::size_t>(i)]));
            return;
        }
    }
}

HBRUSH BoardWindow::Brush(const Colour& colour) {
    const auto key = std::make_tuple(colour.red, colour.green, colour.blue);
    auto found = brushes_.find(key);
    if (found == brushes_.end())
        found = brushes_.emplace(key, CreateSolidBrush(Ref(colour))).first;
    return found->second;
}

// A control without a colour of its own shows the colour of what it sits on.
Colour BoardWindow::BackgroundOf(const Control& control) const {
    for (const Control* c = &control; c != nullptr; c = c->container) {
        if (c->look.background)
            return *c->look.background;
    }
    return System(COLOR_BTNFACE);
}

LRESULT BoardWindow::ControlColours(HDC dc, HWND window) {
    const Shown* shown = Find(window);
    if (shown == nullptr)
        return 0;
    const Look& look = shown->control->look;
    Colour background;
    Colour text;
    if (shown->form == Form::Edit || shown->form == Form::ReadOnly) {
        const BoxColours box = TextBoxColours(look, IsWindowEnabled(window) != FALSE);
        background = box.background;
        text = box.letter;
    } else {
        background = BackgroundOf(*shown->control);
        text = look.foreground.value_or(System(COLOR_WINDOWTEXT));
    }
    SetBkMode(dc, OPAQUE);
    SetBkColor(dc, Ref(background));
    SetTextColor(dc, Ref(text));
    return reinterpret_cast<LRESULT>(Brush(background));
}

// A frame as the board draws it: an etched outline whose top runs through the middle of the
// caption, so controls placed just below the caption sit inside the outline, not on it.
void BoardWindow::PaintFrame(const Shown& shown) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(shown.window, &paint);
    RECT inside;
    GetClientRect(shown.window, &inside);
    const Colour background = BackgroundOf(*shown.control);
    FillRect(dc, &inside, Brush(background));
    HGDIOBJ oldFont = SelectObject(dc, FontOf(*shown.control));
    TEXTMETRICW metrics;
    GetTextMetricsW(dc, &metrics);
    RECT outline = inside;
    outline.top += metrics.tmHeight / 2;
    DrawEdge(dc, &outline, EDGE_ETCHED, BF_RECT);
    if (!shown.drawn.empty()) {
        const std::wstring caption = ToWide(shown.drawn);
        SIZE extent;
        GetTextExtentPoint32W(dc, caption.c_str(), static_cast<int>(caption.size()), &extent);
        const int indent = metrics.tmAveCharWidth;
        RECT place{indent, 0, indent + extent.cx + indent, metrics.tmHeight};
        FillRect(dc, &place, Brush(background));
        const Colour colour =
            IsWindowEnabled(shown.window)
                ? shown.control->look.foreground.value_or(System(COLOR_WINDOWTEXT))
                : System(COLOR_GRAYTEXT);
        DrawCentred(dc, shown.drawn, place, Ref(colour));
    }
    SelectObject(dc, oldFont);
    EndPaint(shown.window, &paint);
}

void BoardWindow::DrawItem(const DRAWITEMSTRUCT& item) {
    const Shown* shown = Find(item.hwndItem);
    if (shown == nullptr)
        return;
    const Look& look = shown->control->look;
    HDC dc = item.hDC;
    RECT place = item.rcItem;
    const bool enabled = (item.itemState & ODS_DISABLED) == 0;
    const bool pressed = (item.itemState & ODS_SELECTED) != 0;
    HGDIOBJ oldFont = SelectObject(dc, FontOf(*shown->control));
    if (shown->form == Form::Label) {
        // A label the board draws, so that its window text can be its spoken name ("Your go"
        // for "YOUR GO").
        FillRect(dc, &place, Brush(BackgroundOf(*shown->control)));
        const std::wstring caption = ToWide(shown->drawn);
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, enabled ? Ref(look.foreground.value_or(System(COLOR_WINDOWTEXT)))
                                 : GetSysColor(COLOR_GRAYTEXT));
        DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &place,
                  (look.centred ? DT_CENTER : DT_LEFT) | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        SelectObject(dc, oldFont);
        return;
    }
    COLORREF text;
    if (shown->form == Form::Letter) {
        const BoxColours box = TextBoxColours(look, enabled);
        FillRect(dc, &place, Brush(box.background));
        DrawEdge(dc, &place, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
        text = Ref(box.letter);
    } else {
        FillRect(dc, &place, Brush(look.background.value_or(System(COLOR_BTNFACE))));
        DrawEdge(dc, &place, pressed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT | BF_ADJUST);
        text = enabled ? Ref(look.foreground.value_or(System(COLOR_BTNTEXT)))
                       : GetSysColor(COLOR_GRAYTEXT);
        if (pressed)
            OffsetRect(&place, 1, 1);
    }
    DrawCentred(dc, shown->drawn, place, text);
    SelectObject(dc, oldFont);
    if ((item.itemState & ODS_FOCUS) != 0) {
        RECT ring = item.rcItem;
        const int inset = MulDiv(3, static_cast<int>(dpi_), 96);
        InflateRect(&ring, -inset, -inset);
        DrawFocusRing(dc, ring, text, std::max(1, MulDiv(2, static_cast<int>(dpi_), 96)));
    }
}

LRESULT CALLBACK BoardWindow::BoardProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        auto* board = static_cast<BoardWindow*>(create->lpCreateParams);
        board->window_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(board));
    }
    auto* board = reinterpret_cast<BoardWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (board == nullptr)
        return DefWindowProcW(window, message, wParam, lParam);
    return board->OnMessage(message, wParam, lParam);
}

LRESULT BoardWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_COMMAND: {
            Shown* shown = Find(reinterpret_cast<HWND>(lParam));
            if (shown == nullptr)
                break;
            const WORD code = HIWORD(wParam);
            if (code == BN_CLICKED && shown->form != Form::Frame && !focusing_) {
                Clicked(*shown->control);
            } else if (code == EN_CHANGE && shown->form == Form::Edit && !ending_) {
                Text typed = FromWide(WindowText(shown->window));
                if (typed != shown->control->text && !game_.Type(*shown->control, typed))
                    Redraw();
            }
            return 0;
        }
        case WM_DRAWITEM: {
            const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
            if (item.hwndItem == announcer_)
                FillRect(item.hDC, &item.rcItem, GetSysColorBrush(COLOR_BTNFACE));
            else
                DrawItem(item);
            return TRUE;
        }
        case WM_TIMER:
            if (wParam != kSayTimer)
                break;
            SayWaitingWords();
            return 0;
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORBTN:
            return ControlColours(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
        case WM_KEYDOWN:
            // The board itself has the focus when no control has it yet.
            if (wParam == VK_TAB) {
                Tab(nullptr, GetKeyState(VK_SHIFT) < 0);
                return 0;
            }
            break;
        case WM_ACTIVATE:
            // The control that had the focus gets it back when the board is active again, after
            // a message box as after another program.
            // Words waiting since a message box follow the focus it gets back.
            if (LOWORD(wParam) == WA_INACTIVE) {
                if (ControlOf(GetFocus()) != nullptr)
                    lastFocus_ = GetFocus();
                break;
            }
            if (!waitingWords_.empty())
                SetTimer(window_, kSayTimer, USER_TIMER_MINIMUM, nullptr);
            if (lastFocus_ != nullptr && IsWindow(lastFocus_)) {
                SetFocus(lastFocus_);
                return 0;
            }
            break;
        case WM_SIZE:
            // A minimised window has no size worth holding; the rule runs again when it comes
            // back.
            if (!applyingSize_ && wParam != SIZE_MINIMIZED) {
                RECT outer;
                GetWindowRect(window_, &outer);
                game_.Resize((outer.right - outer.left) * 1440.0 / dpi_,
                             (outer.bottom - outer.top) * 1440.0 / dpi_);
                ApplyWindowSize();
            }
            return 0;
        case WM_DPICHANGED: {
            // Another monitor: the board is laid out again at its DPI, in the place Windows
            // proposes, at the size the game holds.
            dpi_ = HIWORD(wParam);
            ApplyFonts();
            for (Shown& shown : shown_) {
                shown.place = RECT{};
                ShowControl(shown);
            }
            const auto* proposed = reinterpret_cast<const RECT*>(lParam);
            const SIZE held = HeldOuterSize();
            applyingSize_ = true;
            SetWindowPos(window_, nullptr, proposed->left, proposed->top, held.cx, held.cy,
                         SWP_NOZORDER | SWP_NOACTIVATE);
            applyingSize_ = false;
            InvalidateRect(window_, nullptr, TRUE);
            return 0;
        }
        case WM_CLOSE:
            DestroyWindow(window_);
            return 0;
        case WM_DESTROY:
            window_ = nullptr;
            PostQuitMessage(0);
            return 0;
        default:
            break;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

LRESULT CALLBACK BoardWindow::ControlProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                          UINT_PTR, DWORD_PTR data) {
    auto* board = reinterpret_cast<BoardWindow*>(data);
    if (message == WM_NCDESTROY) {
        RemoveWindowSubclass(window, ControlProc, 1);
        return DefSubclassProc(window, message, wParam, lParam);
    }
    Shown* shown = board->Find(window);
    if (shown == nullptr)
        return DefSubclassProc(window, message, wParam, lParam);
    return board->OnControlMessage(*shown, message, wParam, lParam);
}

LRESULT BoardWindow::OnControlMessage(Shown& shown, UINT message, WPARAM wParam, LPARAM lParam) {
    const HWND window = shown.window;
    const Control& control = *shown.control;
    const bool pressKey = game_.PressesOnKey(control);
    switch (message) {
        case WM_KEYDOWN:
            if (wParam == VK_TAB) {
                Tab(&control, GetKeyState(VK_SHIFT) < 0);
                return 0;
            }
            // The arrow keys choose the next or the previous level, as in any radio group: the
            // focus moves there and the level is pressed, as the Qt window does.
            if (const int step = ArrowStep(wParam);
                step != 0 && control.kind == ControlKind::OptionButton) {
                const Control& next = game_.NextOption(control, step);
                if (GetFocus() != WindowOf(next))
                    SetFocus(WindowOf(next));
                Clicked(next);
                return 0;
            }
            // Space and Return press the focused control: the same click, through the same
            // handler. The key's release and its character are swallowed too, so a button
            // does not click again.
            if (IsPressKey(wParam) && pressKey) {
                if ((lParam & (1 << 30)) == 0)
                    Clicked(control);
                return 0;
            }
            break;
        case WM_KEYUP:
            if (wParam == VK_TAB || (IsPressKey(wParam) && pressKey))
                return 0;
            break;
        case WM_CHAR:
            if (wParam == L'\t' || ((wParam == L' ' || wParam == L'\r') && pressKey))
                return 0;
            break;
        case WM_SETFOCUS:
            if (shown.form == Form::Radio) {
                focusing_ = true;
                const LRESULT result = DefSubclassProc(window, message, wParam, lParam);
                focusing_ = false;
                return result;
            }
            break;
        case WM_LBUTTONUP:
            // A text box has no click of its own; one from the mouse itself is the game's.
            if (shown.form == Form::Edit || shown.form == Form::ReadOnly) {
                const LRESULT result = DefSubclassProc(window, message, wParam, lParam);
                RECT inside;
                GetClientRect(window, &inside);
                const POINT at{static_cast<short>(LOWORD(lParam)),
                               static_cast<short>(HIWORD(lParam))};
                if (PtInRect(&inside, at))
                    Clicked(control);
                return result;
            }
            break;
        default:
            break;
    }
    if (shown.form != Form::Frame)
        return DefSubclassProc(window, message, wParam, lParam);
    // A frame is a window of the board's own, which it draws, and which passes what its
    // controls tell it on to the board. (Windows' group box would do for the outline, but wine
    // draws the option buttons and the check box in one with the group box's font.)
    switch (message) {
        case WM_PAINT:
            PaintFrame(shown);
            return 0;
        case WM_ERASEBKGND:
            return 1;
        case WM_GETFONT:
            return reinterpret_cast<LRESULT>(FontOf(control));
        case WM_SETTEXT:
        case WM_ENABLE: {
            const LRESULT result = DefSubclassProc(window, message, wParam, lParam);
            InvalidateRect(window, nullptr, TRUE);
            return result;
        }
        case WM_COMMAND:
        case WM_DRAWITEM:
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORBTN:
        case WM_CTLCOLORLISTBOX:
            return SendMessageW(window_, message, wParam, lParam);
        default:
            return DefSubclassProc(window, message, wParam, lParam);
    }
}

}  // namespace worvane
