// SPDX-FileCopyrightText: 2026 The Leftscan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/SecretAssignments.h"

#include "platform/AsciiCase.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool isLowerOrDigit(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

bool isKeyCharacter(char c)
{
    return isLowerOrDigit(c) || AsciiCase::isUpper(c) || c == '_' || c == '-' || c == '.';
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && (isBlank(text.back()) || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

bool startsWithWord(std::string_view text, std::string_view lowerWord)
{
    if (text.size() <= lowerWord.size() || !isBlank(text[lowerWord.size()]))
        return false;
    for (std::size_t at = 0; at < lowerWord.size(); ++at) {
        if (AsciiCase::lower(text[at]) != lowerWord[at])
            return false;
    }
    return true;
}

bool namesSecret(std::string_view key)
{
    // The key's letters and digits in lower case, and where its last word starts: words are parted by _ - . and
    // blanks, and where a lower-case letter or digit meets a capital (camelCase).
    std::string joined;
    std::size_t lastWord = 0;
    bool wordEnded = true;
    for (std::size_t at = 0; at < key.size(); ++at) {
        const char c = key[at];
        if (!isLowerOrDigit(c) && !AsciiCase::isUpper(c)) {
            wordEnded = true;
            continue;
        }
        if (wordEnded || (AsciiCase::isUpper(c) && at > 0 && isLowerOrDigit(key[at - 1])))
            lastWord = joined.size();
        wordEnded = false;
        joined.push_back(AsciiCase::lower(c));
    }
    const std::string_view all = joined;
    const std::string_view last = all.substr(lastWord);
    static constexpr std::array<std::string_view, 8> Endings{"password", "passwd", "passphrase", "secret",
                                                             "token",    "apikey", "secretkey",  "secretaccesskey"};
    static constexpr std::array<std::string_view, 16> JoinedPass{
        "remotepass", "localpass", "imappass", "smtppass",  "poppass", "pop3pass", "mailpass", "dbpass",
        "userpass",   "adminpass", "rootpass", "proxypass", "ftppass", "sqlpass",  "ldappass", "mypass"};
    return last == "pass" || std::any_of(Endings.begin(), Endings.end(), [all](auto e) { return all.ends_with(e); }) ||
           std::find(JoinedPass.begin(), JoinedPass.end(), last) != JoinedPass.end();
}

bool isOwnValue(std::string_view value)
{
    if (value.empty())
        return false;
    static constexpr std::array<std::string_view, 11> Switches{"true", "false", "yes", "no", "on",       "off",
                                                               "null", "none",  "nil", "~",  "undefined"};
    if (std::any_of(Switches.begin(), Switches.end(),
                    [value](auto word) { return AsciiCase::equalsLower(value, word); }))
        return false;
    if (value.size() < 4 && std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    const char first = value.front();
    return first != '$' && first != '`' && first != '{' && first != '[' && !value.starts_with("%(") &&
           !(first == '<' && value.back() == '>');
}

// A quoted string at the front of `text`, without its quotes; `text` is left after it.
std::optional<std::string_view> readQuoted(std::string_view &text)
{
    const char quote = text.front();
    for (std::size_t at = 1; at < text.size(); ++at) {
        if (text[at] == '\\') {
            ++at;
        } else if (text[at] == quote) {
            const std::string_view inside = text.substr(1, at - 1);
            text.remove_prefix(at + 1);
            return inside;
        }
    }
    return std::nullopt;
}

bool isQuote(char c)
{
    return c == '"' || c == '\'';
}

// scheme://user:password@host
bool holdsUrlPassword(std::string_view line)
{
    for (std::size_t at = line.find("://"); at != std::string_view::npos; at = line.find("://", at + 3)) {
        const std::string_view authority = line.substr(at + 3, line.find_first_of("/ \t\"'<>", at + 3) - (at + 3));
        const std::size_t atSign = authority.rfind('@');
        if (atSign == std::string_view::npos)
            continue;
        const std::size_t colon = authority.substr(0, atSign).find(':');
        if (colon != std::string_view::npos && isOwnValue(authority.substr(colon + 1, atSign - colon - 1)))
            return true;
    }
    return false;
}

// <key attributes>value</key>, in the first elements of the line.
bool holdsXmlSecret(std::string_view line)
{
    int elements = 0;
    for (std::size_t open = line.find('<'); open != std::string_view::npos && elements < 64;
         open = line.find('<', open + 1)) {
        std::size_t end = open + 1;
        while (end < line.size() && isKeyCharacter(line[end]))
            ++end;
        if (end == open + 1)
            continue;
        ++elements;
        const std::size_t close = line.find('>', end);
        if (close == std::string_view::npos)
            return false;
        if (line[close - 1] == '/')
            continue;
        const std::size_t valueEnd = line.find("</", close);
        if (valueEnd == std::string_view::npos)
            return false;
        if (namesSecret(line.substr(open + 1, end - open - 1)) &&
            isOwnValue(trimmed(line.substr(close + 1, valueEnd - close - 1))))
            return true;
    }
    return false;
}

bool assignsSecret(std::string_view line)
{
    line = trimmed(line);
    if (line.empty() || line[0] == '#' || line[0] == ';' || line[0] == '!' || line.starts_with("//"))
        return false;
    if (holdsUrlPassword(line))
        return true;
    if (line[0] == '<')
        return holdsXmlSecret(line);
    // A YAML list's item, and a program's option written as on its command line (--password=...).
    if (line.starts_with("- "))
        line = trimmed(line.substr(2));
    else if (line.starts_with("--"))
        line.remove_prefix(2);
    for (const std::string_view word : {"export", "set"}) {
        if (startsWithWord(line, word))
            line = trimmed(line.substr(word.size()));
    }
    // One assignment on a line, or, where the keys are quoted (JSON), as many as the line holds.
    for (int pairs = 0; pairs < 64; ++pairs) {
        while (!line.empty() && (isBlank(line.front()) || line.front() == ',' || line.front() == '{' ||
                                 line.front() == '}' || line.front() == '[' || line.front() == ']'))
            line.remove_prefix(1);
        if (line.empty())
            return false;
        const bool quotedKey = isQuote(line.front());
        std::string_view key;
        if (quotedKey) {
            const std::optional<std::string_view> quoted = readQuoted(line);
            if (!quoted)
                return false;
            key = *quoted;
        } else {
            const auto end = std::find_if_not(line.begin(), line.end(), isKeyCharacter);
            key = line.substr(0, std::size_t(end - line.begin()));
            line.remove_prefix(key.size());
            if (key.empty())
                return false;
        }
        const bool blankAfterKey = !line.empty() && isBlank(line.front());
        line = trimmed(line);
        if (line.empty())
            return false;
        if (line.front() != '=' && line.front() != ':') {
            // `password secret`: the key alone, one blank, and a value without blanks.
            if (quotedKey || !blankAfterKey ||
                !(AsciiCase::equalsLower(key, "password") || AsciiCase::equalsLower(key, "passwd") ||
                  AsciiCase::equalsLower(key, "pass")))
                return false;
            if (isQuote(line.front())) {
                const std::optional<std::string_view> quoted = readQuoted(line);
                return quoted && trimmed(line).empty() && isOwnValue(*quoted);
            }
            return std::none_of(line.begin(), line.end(), isBlank) && isOwnValue(line);
        }
        line.remove_prefix(1);
        line = trimmed(line);
        std::string_view value;
        if (!line.empty() && isQuote(line.front())) {
            const std::optional<std::string_view> quoted = readQuoted(line);
            if (!quoted)
                return false;
            value = *quoted;
        } else if (quotedKey && !line.empty() && (line.front() == '{' || line.front() == '[')) {
            // An object or a list: its keys are read in turn.
            continue;
        } else if (quotedKey) {
            value = trimmed(line.substr(0, line.find_first_of(",}]")));
            line.remove_prefix(std::min(line.size(), line.find_first_of(",}]")));
        } else {
            // The rest of the line, less a comment after a blank.
            value = trimmed(line.substr(0, std::min(line.find(" #"), line.find(" ;"))));
            line = {};
        }
        if (namesSecret(key) && isOwnValue(value))
            return true;
        if (!quotedKey)
            return false;
    }
    return false;
}

} // namespace

bool SecretAssignments::holdsSecret(std::string_view text)
{
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        if (assignsSecret(text.substr(0, end)))
            return true;
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
    return false;
}
