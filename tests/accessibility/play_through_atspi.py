# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Worvane developers
"""play_through_atspi.py: plays into a game through AT-SPI alone, as a screen reader would.

Started by scripts/check-accessibility with a display, a D-Bus session and the accessibility
bus. It starts the game, reads its accessible tree, presses a level, "OK", two yellow boxes and
"Pass" through their AT-SPI actions, answers the message boxes the same way, and fails on an
unnamed control that can be pressed, on a control a click reaches that has no press action, on
a board that did not change as the presses say, on a box that only shows the game's data
taking text written to it, and on a swap or "Pass" that no notification names. A second game,
on a word list in which every rack is a word, scores twice and buys a letter, and fails on a
buy that no notification names with its letter, its price and the score left.
"""
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import Atspi, GLib

PRESS_ACTIONS = {"Press", "Toggle", "Click", "click", "press"}
TIMEOUT = 15


class Failure(Exception):
    pass


# The names of the notifications the game has shown, as a screen reader hears them.
HEARD = []


def heard(event):
    source = event.source
    if event.detail1 == 1 and source is not None and source.getRoleName() == "notification":
        HEARD.append(source.name)


def pump():
    """Delivers the events that have come in: the listener runs in the main context."""
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def wait_for(what, condition):
    deadline = time.monotonic() + TIMEOUT
    while time.monotonic() < deadline:
        pump()
        result = condition()
        if result:
            return result
        time.sleep(0.05)
    raise Failure(f"timed out waiting for {what}")


def listen():
    """Forgets what was heard so far: what follows is heard after the next press."""
    pump()
    del HEARD[:]


def expect_heard(what, condition, problems):
    """Waits for a notification since listen() that condition accepts."""
    try:
        said = wait_for(what, lambda: next((h for h in HEARD if condition(h)), None))
    except Failure:
        problems.append(f"no notification said {what}; heard {HEARD}")
        return None
    print(f"  heard: {said!r}")
    del HEARD[:]
    return said


def states(node):
    return {pyatspi.stateToString(s) for s in node.getState().getStates()}


def actions(node):
    try:
        action = node.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i) for i in range(action.nActions)]


def value(node):
    try:
        text = node.queryText()
    except NotImplementedError:
        return ""
    return text.getText(0, -1)


def nodes(node):
    """Every node under node, depth first in reading order."""
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from nodes(child)


def showing(root):
    return [n for n in nodes(root) if "showing" in states(n)]


def describe(node):
    shown = sorted(states(node) - {"visible", "showing", "enabled", "sensitive"})
    description = f" ({node.description})" if node.description else ""
    return (f"{node.getRoleName()} | {node.name!r}{description} | value {value(node)!r} | "
            f"{','.join(shown) or '-'} | {','.join(actions(node)) or '-'}")


def check_tree(root, stage):
    """Every pressable control has a name; every control a click reaches can be pressed."""
    problems = []
    for node in showing(root):
        pressable = PRESS_ACTIONS.intersection(actions(node))
        if pressable and not node.name:
            problems.append(f"{stage}: unnamed and pressable: {describe(node)}")
        st = states(node)
        # Typed into, or only read: neither is pressed.
        typed = "editable" in st or "read only" in st or node.getRoleName() == "list"
        reached = "focusable" in st and "sensitive" in st
        if reached and not typed and not pressable:
            problems.append(f"{stage}: a click reaches it but it has no press action: "
                            f"{describe(node)}")
        # A screen reader's Tab stops on what is shown to be read; it must say what it is.
        shown = value(node) or node.getRoleName() == "label"
        if "focusable" in st and "read only" in st and not (node.name and shown):
            problems.append(f"{stage}: a read-only field takes the focus without a name and a "
                            f"value: {describe(node)}")
    return problems


def press(node):
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "Press" not in names:
        raise Failure(f"no Press action on {describe(node)}")
    action.doAction(names.index("Press"))


def find(root, role, name_start):
    for node in showing(root):
        if node.getRoleName() == role and node.name.startswith(name_start):
            return node
    return None


def must_find(root, role, name_start):
    return wait_for(f"a {role} named {name_start!r}", lambda: find(root, role, name_start))


def letter_of(node):
    """The letter a box's name gives after its number: "Your letter 3, r" gives "r"."""
    return node.name.split(", ")[1]


def letter_of_cell(node):
    """The letter a secret word's cell shows: "Secret word 2, letter 3, r" gives "r"."""
    return node.name.split(", ")[2]


def row(root, prefix):
    return [letter_of(must_find(root, "push button", f"{prefix} {i},")) for i in range(1, 7)]


def computer_letters(root):
    return [value(must_find(root, "text", f"Computer's letter {i}")) for i in range(1, 7)]


def alerts(app):
    boxes = []
    for i in range(app.childCount):
        try:
            n = app.getChildAtIndex(i)
            if n is not None and n.getRoleName() in ("alert", "dialog") and "showing" in states(n):
                boxes.append(n)
        except GLib.Error:
            pass  # a box that closed while it was looked at
    return boxes


def answer_alerts_until_your_go(app, window):
    """Answers each message box with its OK button until "YOUR GO" shows again."""
    said = []
    deadline = time.monotonic() + TIMEOUT
    while time.monotonic() < deadline:
        boxes = alerts(app)
        if boxes:
            box = boxes[0]
            texts = [n.name for n in showing(box) if n.getRoleName() == "label" and n.name]
            said.append((box.name, " ".join(texts)))
            print(f"  message box {box.name!r}: {' '.join(texts)!r}")
            press(wait_for("the OK button", lambda: find(box, "push button", "OK")))
            wait_for("the message box to close", lambda: box not in alerts(app) or
                     "showing" not in states(box))
            continue
        if find(window, "label", "Your go") is not None:
            return said
        time.sleep(0.05)
    raise Failure("the computer's turn did not end")


READ_ONLY_BOXES = (["Your score", "Computer's score", "Bonus score"] +
                   [f"Computer's letter {i}" for i in range(1, 7)])


def try_writing(window, problems):
    """Writes over each box that only shows the game's data, as a client may through AT-SPI's
    editable-text interface; each must say it is read-only and keep what it showed."""
    for name in READ_ONLY_BOXES:
        node = must_find(window, "text", name)
        before = value(node)
        try:
            answer = f"setTextContents -> {node.queryEditableText().setTextContents('9999')}"
        except NotImplementedError:
            # Not offered; a client may call the method all the same.
            try:
                direct = Atspi.EditableText.set_text_contents(node, "9999")
                answer = f"no editable-text interface; called anyway -> {direct}"
            except GLib.Error as error:
                answer = f"no editable-text interface; called anyway -> {error.message}"
        # A write, had it been taken, shows at once: the box's text is set inside the call.
        after = value(node)
        st = states(node)
        print(f"  write to {name!r}: {answer}; {before!r} -> {after!r}; "
              f"{'read only' if 'read only' in st else 'NOT read only'}, "
              f"{'editable' if 'editable' in st else 'not editable'}")
        if after != before:
            problems.append(f"{name!r} took the text written to it: {before!r} -> {after!r}")
        if "read only" not in st or "editable" in st:
            problems.append(f"{name!r} does not say it is read-only: {describe(node)}")


def play(app, problems):
    window = wait_for("the board window",
                      lambda: next((n for n in (app.getChildAtIndex(i)
                                                for i in range(app.childCount))
                                    if n is not None and n.getRoleName() == "frame"), None))
    problems += check_tree(window, "level choice")
    print("level choice:")
    for node in showing(window):
        print("  " + describe(node))

    level = must_find(window, "radio button", "Level 3")
    press(level)
    wait_for("Level 3 to be chosen", lambda: "checked" in states(level))
    others = [n for n in showing(window) if n.getRoleName() == "radio button" and n != level]
    if any("checked" in states(n) for n in others):
        problems.append("another level is still chosen after Level 3 was pressed")

    press(must_find(window, "push button", "OK"))
    must_find(window, "panel", "Your Letters and Score")
    if not window.name.startswith("Worvane, Level 3"):
        problems.append(f"the caption names no level 3 game: {window.name!r}")
    if find(window, "panel", "Choose Level") is not None:
        problems.append("the level choice still shows in a game")
    problems += check_tree(window, "in a game")
    print("in a game:")
    for node in showing(window):
        print("  " + describe(node))
    try_writing(window, problems)

    # Two yellow boxes: the first goes into the hand, the second exchanges with it.
    before = row(window, "Your letter")
    first = must_find(window, "push button", "Your letter 1,")
    press(first)
    wait_for("the first yellow box to be held", lambda: "selected" in states(first))
    if not first.name.endswith(", held") or letter_of(first) != before[0]:
        problems.append(f"the held box does not say it holds {before[0]!r}: {first.name!r}")
    print("  held: " + describe(first))
    fourth = must_find(window, "push button", "Your letter 4,")
    listen()
    press(fourth)
    wait_for("the hold to end", lambda: "selected" not in states(first))
    expected = list(before)
    expected[0], expected[3] = before[3], before[0]
    after = row(window, "Your letter")
    print(f"  yellow letters {''.join(before)} -> {''.join(after)}")
    if after != expected:
        problems.append(f"two yellow presses left {after}, not {expected}")
    swapped = f"Swapped {before[0]} and {before[3]}, your letters {', '.join(after)}."
    expect_heard(repr(swapped), lambda h: h == swapped, problems)

    # "Pass": the computer's turn, which "Show Responses" makes announce what it did.
    mine, swap = computer_letters(window), row(window, "Swap letter")
    listen()
    press(must_find(window, "push button", "Pass"))
    said = answer_alerts_until_your_go(app, window)
    titles = [title for title, _ in said]
    if "Computer Swap" in titles:
        # The box's spoken form: "I have Swapped a Letter, c for the m".
        text = said[titles.index("Computer Swap")][1]
        gave, took = text.split(", ", 1)[1].split(" for the ")
        computers_go = f"The computer swapped its {gave} for the swap letter {took}."
        now_mine, now_swap = computer_letters(window), row(window, "Swap letter")
        changed = [i for i in range(6) if mine[i] != now_mine[i]]
        swapped = [i for i in range(6) if swap[i] != now_swap[i]]
        if not (len(changed) == 1 and len(swapped) == 1 and mine[changed[0]] == gave and
                now_mine[changed[0]] == took and swap[swapped[0]] == took and
                now_swap[swapped[0]] == gave):
            problems.append(f"the computer said it swapped {gave} for {took}, but its letters "
                            f"went {mine} -> {now_mine} and the swap letters {swap} -> {now_swap}")
    elif "Word Found" in titles:
        word = said[titles.index("Word Found")][1].split(" ")[-1]
        computers_go = f"The computer played {word}."
        used = find(window, "list", "Used Words")
        entries = [used.getChildAtIndex(i).name for i in range(used.childCount)]
        if word not in entries:
            problems.append(f"the computer's word {word!r} is not in Used Words: {entries}")
    else:
        problems.append(f"the computer's turn announced nothing it did: {said}")
        computers_go = "The computer "
    scores = (f"Your score {value(must_find(window, 'text', 'Your score'))}, computer's score "
              f"{value(must_find(window, 'text', 'Computer' + chr(39) + 's score'))}.")
    expect_heard(f"'You passed.', {computers_go!r} and {scores!r}",
                 lambda h: h.startswith("You passed. " + computers_go) and scores in h, problems)
    problems += check_tree(window, "after Pass")


def start_game(app, level):
    window = wait_for("the board window",
                      lambda: next((n for n in (app.getChildAtIndex(i)
                                                for i in range(app.childCount))
                                    if n is not None and n.getRoleName() == "frame"), None))
    press(must_find(window, "radio button", f"Level {level}"))
    press(must_find(window, "push button", "OK"))
    must_find(window, "panel", "Your Letters and Score")
    return window


def score_and_buy(app, problems):
    """On a list where every rack is a word: two words accepted, then a hidden letter bought."""
    window = start_game(app, 6)
    for _ in range(2):
        listen()
        press(must_find(window, "push button", "Submit Word"))
        said = answer_alerts_until_your_go(app, window)
        if not said or said[0][0] != "Worvane" or said[0][1] != "Word Accepted":
            problems.append(f"the word was not accepted: {said}")
            return
        expect_heard("the accepted word's points and both scores",
                     lambda h: h.startswith("Your word ") and "Your score " in h, problems)
    score = int(value(must_find(window, "text", "Your score")))
    cell = next((n for n in showing(window) if n.getRoleName() == "push button" and
                 n.name.startswith("Secret word ") and n.name.endswith(", hidden")), None)
    if score < 100 or cell is None:
        problems.append(f"nothing to buy with a score of {score}: {cell}")
        return
    name = cell.name[:-len(", hidden")]
    listen()
    press(cell)
    letter = wait_for("the bought letter to show",
                      lambda: not cell.name.endswith(", hidden") and letter_of_cell(cell))
    print(f"  bought: {describe(cell)}")
    bought = (f"Bought {letter} for {name[0].lower()}{name[1:]}, paid 100 points, your score "
              f"{score - 100}.")
    expect_heard(repr(bought), lambda h: h == bought, problems)


def find_app():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == "Worvane":
            return app
    return None


def run(command, how, problems):
    game = subprocess.Popen(command,
                            env=dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1"))
    try:
        how(wait_for("the game on the accessibility bus", find_app), problems)
    except Failure as failure:
        problems.append(str(failure))
    finally:
        game.terminate()
        game.wait(timeout=TIMEOUT)
        # The next game must not be taken for this one.
        wait_for("the game to leave the accessibility bus", lambda: find_app() is None)
        del HEARD[:]


def main():
    pyatspi.Registry.registerEventListener(heard, "object:state-changed:showing")
    problems = []
    run([sys.argv[1]], play, problems)
    if len(sys.argv) > 2:
        run([sys.argv[1], "--word-list", sys.argv[2]], score_and_buy, problems)
    for problem in problems:
        print("FAIL: " + problem)
    print("accessibility: " + ("failed" if problems else "the whole path pressed through AT-SPI"))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
