// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// board_window.h: the board as a Windows window: a standard control for each of the game's
// controls, drawn from the game's data at the screen's DPI, feeding the game its input.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "win32/board_fonts.h"
#include "win32/game_link.h"
#include "win32/windows_api.h"

namespace worvane {

class BoardWindow {
  public:
    // Makes the window and its controls, hidden; Show() shows it.
    BoardWindow(GameLink& game, HINSTANCE instance);
    ~BoardWindow();
    BoardWindow(const BoardWindow&) = delete;
    BoardWindow& operator=(const BoardWindow&) = delete;

    HWND Handle() const { return window_; }
    // Shows the window in the middle of its monitor's work area.
    void Show(int showCommand);
    // Shows every control and the caption as the game's data stands.
    void Redraw();

    // The window that shows a control, and the control a window shows (nullptr for none).
    HWND WindowOf(const Control& control) const;
    const Control* ControlOf(HWND window) const;
    UINT Dpi() const { return dpi_; }
    // The outer size the game holds, in pixels at the window's DPI.
    SIZE HeldOuterSize() const;
    // The font a control is drawn with.
    HFONT FontOf(const Control& control);

    // What a screen reader hears after an input: a static of one pixel that never takes the
    // focus, whose window text, its MSAA name, is the door's words for the input, told with a
    // name change and an alert. After a message box the words wait until the board is active
    // again, so the focus it gets back is told first; WordsWaiting() says whether they still
    // wait.
    HWND Announcer() const { return announcer_; }
    bool WordsWaiting() const { return !waitingWords_.empty(); }
    // A message box the game showed has closed.
    void MessageBoxClosed() { boxClosed_ = true; }
    // The last input ends the program: says how, and gives a screen reader a moment to ask for
    // the words before the window goes, taking no input meanwhile.
    void SayEnding();

  private:
    // How a control of the game is shown. Pressable letter boxes and buttons are drawn by the
    // window, as standard buttons, so that they take the board's colours and a screen reader
    // finds them as buttons; the rest are Windows' own controls.
    enum class Form { Frame, Button, Letter, Backdrop, Edit, ReadOnly, Radio, Check, List, Label };
    struct Shown {
        const Control* control = nullptr;
        HWND window = nullptr;
        Form form = Form::Label;
        // What the window showed at the last redraw: painting reads these, never the game, so
        // a message box's own loop can repaint the board while the game is mid-change.
        Text drawn;
        std::wstring name;
        RECT place{};
        bool visible = false;
        bool enabled = true;
        bool checked = false;
        std::vector<Text> items;
        std::wstring tooltip;
    };

    static LRESULT CALLBACK BoardProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK ControlProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                        UINT_PTR id, DWORD_PTR data);
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnControlMessage(Shown& shown, UINT message, WPARAM wParam, LPARAM lParam);

    void Build();
    void Make(Shown& shown);
    void AddTooltip(Shown& shown);
    void ShowControl(Shown& shown);
    void ApplyFonts();
    void ApplyWindowSize();
    Shown* Find(HWND window);
    const Shown* Find(HWND window) const;

    // Input.
    void Clicked(const Control& control);
    void Tab(const Control* from, bool backwards);
    const Control* FocusedControl() const;
    void SettleFocus(const Control* before);
    void Announce(const Text& words);
    void Say(const std::wstring& words);
    void SayWaitingWords();

    // Drawing.
    void PaintFrame(const Shown& shown);
    void DrawItem(const DRAWITEMSTRUCT& item);
    LRESULT ControlColours(HDC dc, HWND control);
    Colour BackgroundOf(const Control& control) const;
    HBRUSH Brush(const Colour& colour);

    int X(double twips) const;
    int Y(double twips) const;

    GameLink& game_;
    HWND window_ = nullptr;
    HWND tooltips_ = nullptr;
    UINT dpi_ = 96;
    std::vector<Shown> shown_;
    std::unordered_map<const Control*, std::size_t> indexOf_;
    std::unordered_map<HWND, std::size_t> indexOfWindow_;
    BoardFonts fonts_;
    std::map<std::tuple<int, int, int>, HBRUSH> brushes_;
    std::wstring caption_;
    bool applyingSize_ = false;
    // The control that had the focus when the board last went inactive.
    HWND lastFocus_ = nullptr;
    // A radio button that takes the focus reports a click; the keyboard's focus is not one.
    bool focusing_ = false;
    HWND announcer_ = nullptr;
    // A message box closed during the input being handled, and the words that wait for the
    // board to be active again after it.
    bool boxClosed_ = false;
    std::wstring waitingWords_;
    // The program is ending: the board takes no more input.
    bool ending_ = false;
};

}  // namespace worvane
