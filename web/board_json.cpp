// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// board_json.cpp: the board and its state as the JSON the page builds and draws from.
#include "board_json.h"

#include <cstdio>
#include <string>

#include "door/look.h"

namespace worvane {

namespace {

// A small JSON writer: the page reads numbers, booleans, texts and lists of them. Plain strings,
// no streams, which would bring much of the library's locale code into the page.
class Json {
  public:
    // The value must follow at once: fresh_ is set again so that it gets no comma after the colon.
    // The key goes out unescaped, so it must hold no quote, backslash or control character.
    Json& Key(const char* key) {
        Separate();
        out_ += '"';
        out_ += key;
        out_ += "\":";
        fresh_ = true;
        return *this;
    }
    // Copies runs of plain bytes and breaks them only where JSON needs an escape. For a"b the loop
    // writes a, then \", and moves plain to 2; the b goes out after the loop.
    Json& Value(const std::string& utf8) {
        Separate();
        out_ += '"';
        // Runs of plain characters go in whole: one call each, not one a character, which the
        // browser build's exception handling makes dear.
        std::size_t plain = 0;  // the first character not yet written
        for (std::size_t i = 0; i < utf8.size(); ++i) {
            const char c = utf8[i];
            // Unsigned, so that the bytes of multi-byte UTF-8 characters, 0x80 and up, don't
            // compare as negative and pass for control characters where char is signed.
            const auto u = static_cast<unsigned char>(c);
            if (c != '"' && c != '\\' && u >= 0x20)
                continue;
            out_.append(utf8, plain, i - plain);
            plain = i + 1;
            if (u >= 0x20) {
                out_ += '\\';
                out_ += c;
            } else {
                static const char kHex[] = "0123456789abcdef";
                out_ += "\\u00";
                out_ += kHex[u >> 4];
                out_ += kHex[u & 15];
            }
        }
        // When the last byte was escaped, plain equals the size and this appends nothing.
        out_.append(utf8, plain);
        out_ += '"';
        return *this;
    }
    Json& Value(const Text& text) { return Value(ToUtf8(text)); }
    // Without this overload a string literal would go to the bool one, because pointer to bool is
    // a built-in conversion and beats the one to std::string. The pointer must not be null.
    Json& Value(const char* utf8) { return Value(std::string(utf8)); }
    Json& Value(double number) {
        Separate();
        char buffer[32];
        // Seventeen significant digits let the double read back exactly, and the longest result,
        // 24 characters, fits the buffer. The number must be finite, as JSON has no form for
        // infinity or NaN.
        std::snprintf(buffer, sizeof buffer, "%.17g", number);
        out_ += buffer;
        return *this;
    }
    Json& Value(int number) {
        Separate();
        out_ += std::to_string(number);
        return *this;
    }
    Json& Value(bool flag) {
        Separate();
        out_ += flag ? "true" : "false";
        return *this;
    }
    Json& Value(const Colour& c) {
        Separate();
        out_ += "\"rgb(" + std::to_string(c.red) + ',' + std::to_string(c.green) + ',' +
                std::to_string(c.blue) + ")\"";
        return *this;
    }
    Json& Null() {
        Separate();
        out_ += "null";
        return *this;
    }
    Json& Open(char bracket) {
        Separate();
        out_ += bracket;
        fresh_ = true;
        return *this;
    }
    // Takes no comma before the bracket. Clearing fresh_ matters for an empty list, where it is
    // still set: the next member would otherwise lose its comma. The caller must match the
    // brackets.
    Json& Close(char bracket) {
        out_ += bracket;
        fresh_ = false;
        return *this;
    }
    const std::string& Str() const { return out_; }

  private:
    // Writes the comma owed to the item before, then notes that an item now stands here. Every
    // item calls this exactly once, before its own text.
    void Separate() {
        if (!fresh_)
            out_ += ',';
        fresh_ = false;
    }
    std::string out_;
    // True where the next item needs no comma: at the start, after an opening bracket and after a
    // key.
    bool fresh_ = true;
};

const char* KindName(ControlKind kind) {
    switch (kind) {
        case ControlKind::Frame:
            return "frame";
        case ControlKind::TextBox:
            return "textbox";
        case ControlKind::Button:
            return "button";
        case ControlKind::OptionButton:
            return "option";
        case ControlKind::CheckBox:
            return "checkbox";
        case ControlKind::ListBox:
            return "list";
        case ControlKind::Label:
            return "label";
    }
    // Reached only by a value outside the cases above.
    return "label";
}

void WriteFont(Json& json, const Font& font) {
    json.Open('{');
    json.Key("face").Value(font.face);
    json.Key("points").Value(font.points);
    json.Key("bold").Value(font.bold);
    json.Key("heavy").Value(IsHeavy(font.face));
    json.Key("families").Open('[');
    for (const std::string& family : FaceAndFallbacks(font.face)) json.Value(family);
    json.Close(']');
    json.Close('}');
}

void WriteColours(Json& json, const BoxColours& colours) {
    json.Open('{');
    json.Key("background").Value(colours.background);
    json.Key("letter").Value(colours.letter);
    json.Close('}');
}

}  // namespace

// A control's id is its index in byId_, read before the push, so the first is 0. Both tables hold
// addresses, so the game must outlive this object and its controls must stay where they are.
BoardJson::BoardJson(const Game& game) : game_(game) {
    for (const Control& control : game_.board().Controls()) {
        idOf_.emplace(&control, static_cast<int>(byId_.size()));
        byId_.push_back(&control);
    }
}

std::string BoardJson::Board() const {
    Json json;
    json.Open('{');
    json.Key("controls").Open('[');
    for (const Control* c : byId_) {
        const Look& look = c->look;
        json.Open('{');
        json.Key("name").Value(c->DisplayName());
        json.Key("kind").Value(KindName(c->kind));
        // The tables are complete by now, so a container may come later in the list than its
        // contents. At the top level the parent is -1.
        json.Key("parent").Value(c->container != nullptr ? idOf_.at(c->container) : -1);
        json.Key("handler").Value(Game::HasClickHandler(*c));
        json.Key("locked").Value(look.locked);
        json.Key("centred").Value(look.centred);
        json.Key("tooltip").Value(look.tooltip);
        json.Key("font");
        WriteFont(json, look.font.value_or(DefaultFont()));
        json.Key("background");
        // Something must be written in either case: a key left without a value would break the
        // JSON.
        look.background ? json.Value(*look.background) : json.Null();
        json.Key("foreground");
        look.foreground ? json.Value(*look.foreground) : json.Null();
        // Both sets go out here because enabled is part of State, not of this text, and can change
        // later.
        if (c->kind == ControlKind::TextBox) {
            json.Key("enabledColours");
            WriteColours(json, TextBoxColours(look, true));
            json.Key("disabledColours");
            WriteColours(json, TextBoxColours(look, false));
        }
        json.Close('}');
    }
    json.Close(']');
    json.Key("tabOrder").Open('[');
    // These ids are also positions in the controls list above.
    for (const Control* c : game_.TabOrder()) json.Value(idOf_.at(c));
    json.Close(']');
    json.Close('}');
    return json.Str();
}

// Reads the game afresh on each call. Controls come in the same byId_ order as in Board, so entry
// n of both lists is the same control.
std::string BoardJson::State() const {
    Json json;
    json.Open('{');
    json.Key("caption").Value(game_.Caption());
    json.Key("width").Value(game_.Width());
    json.Key("height").Value(game_.Height());
    json.Key("controls").Open('[');
    for (const Control* c : byId_) {
        json.Open('{');
        json.Key("name").Value(c->DisplayName());
        json.Key("text").Value(c->text);
        // What a screen reader is told, as the window tells it.
        const SpokenControl spoken = game_.Speak(*c);
        json.Key("label").Value(spoken.name);
        json.Key("description").Value(spoken.description);
        json.Key("selected").Value(spoken.selected);
        json.Key("decoration").Value(spoken.role == SpokenRole::Decoration);
        json.Key("left").Value(c->left);
        json.Key("top").Value(c->top);
        json.Key("width").Value(c->width);
        json.Key("height").Value(c->height);
        json.Key("visible").Value(c->visible);
        json.Key("enabled").Value(c->enabled);
        json.Key("checked").Value(c->checked);
        json.Key("idle").Value(game_.IdleNow(*c));
        // Other kinds have no items key at all, while an empty list box gives [].
        if (c->kind == ControlKind::ListBox) {
            json.Key("items").Open('[');
            for (const Text& item : c->items) json.Value(item);
            json.Close(']');
        }
        json.Close('}');
    }
    json.Close(']');
    json.Close('}');
    return json.Str();
}

}  // namespace worvane
