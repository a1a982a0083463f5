// SPDX-FileCopyrightText: 2026 The Leftscan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

// Tells whether the text of a configuration file keeps a password, a passphrase, a secret, a token or an API key
// itself, as configuration formats write one, a line at a time:
//   key = value (INI, TOML, Java properties, shell and .env files, with `export` or `set` in front),
//   key: value (YAML, mail programs' rc files), "key": "value" (JSON, also several on one line),
//   key value (msmtp's `password`, mbsync's `Pass`), --key=value or --key value (a program's options kept in a
//   file), <key>value</key> (XML),
// and a password inside a URL (scheme://user:password@host). A key names a secret when it ends in password,
// passwd, passphrase, secret, token, API key or secret (access) key, or its last word is `pass` (imap_pass,
// smtp_pass) or `pass` joined to a word for a server or a user (remotepass, smtppass). A key that only starts with
// such a word says something about the secret, not the secret: password_prompt, password_command, token_file.
// Nothing counts in a comment, and a value counts only when it is the secret itself: not empty, not a switch
// (yes, no, true, off, null...), not a count of a few digits (x264's pass = 2), and not a reference to a secret
// kept elsewhere (a $VARIABLE, a `command`, a %(interpolation)s, a {{template}}, a <placeholder>) or a nested
// structure.
class SecretAssignments {
public:
    static bool holdsSecret(std::string_view text);
};
