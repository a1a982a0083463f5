// SPDX-FileCopyrightText: 2026 The Leftscan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TempTree.h"
#include "platform/FileStatus.h"
#include "platform/FolderSizeMeter.h"
#include "platform/UserFileNames.h"

#include <gtest/gtest.h>

#include <map>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

using Counts = std::map<std::string, qint64>;

Counts countsOf(const ContentCensus &census)
{
    Counts counts;
    for (const UserFileKind kind : AllUserFileKinds) {
        if (census.count(kind) > 0)
            counts[std::string(keyOf(kind))] = census.count(kind);
    }
    return counts;
}

ContentCensus censusOf(const fs::path &entry, bool disposable = false)
{
    const std::optional<SizeMeasurement> measured = FolderSizeMeter().measure(entry, disposable);
    EXPECT_TRUE(measured);
    return measured ? measured->census : ContentCensus{};
}

const std::string PemKey = "-----BEGIN OPENSSH PRIVATE KEY-----\nb3BlbnNzaC1rZXktdjEAAAAA\n"
                           "-----END OPENSSH PRIVATE KEY-----\n";
const std::string Certificate = "-----BEGIN CERTIFICATE-----\nMIIBszCCAVmgAwIBAgIU\n-----END CERTIFICATE-----\n";
const std::string Message = "Return-Path: <shop@example.org>\nReceived: from mx.example.org\n\tby mail.example.org;"
                            " Mon, 8 Jan 2024 10:00:00 +0100\nFrom: Shop <shop@example.org>\nSubject: Your receipt\n"
                            "\nThank you.\n";
const std::string Mailbox = "From - Mon Jan  8 10:00:00 2024\nX-Mozilla-Status: 0001\n" + Message;

// Each entry's census, by the entry's path below the tree.
std::map<std::string, Counts> censusesOf(const TempTree &tree, const std::vector<std::string> &entries)
{
    std::map<std::string, Counts> censuses;
    for (const std::string &entry : entries)
        censuses[entry] = countsOf(censusOf(tree.path(entry)));
    return censuses;
}

} // namespace

TEST(ContentCensus, CountsEachKindByNameAndConfirmsKeysAndWalletsByTheirFirstBytes)
{
    TempTree tree;
    const std::vector<std::pair<std::string, std::string>> files = {
        // Credentials, by name alone.
        {"vault/Passwords.kdbx", "\x03\xd9\xa2\x9a"},
        {"node/wallet.dat", "\0\0\0\0"},
        {"keystore/UTC--2021-03-01T10-00-00.000Z--a1b2c3", "{}"},
        {".kube/config", "apiVersion: v1\n"},
        {"tools/.git-credentials", "https://me:token@example.org\n"},
        // Credentials that their content confirms, beside look-alikes that it rules out.
        {"ssh/id_ed25519", PemKey},
        {"ssh/id_ed25519.pub", "ssh-ed25519 AAAA me@host\n"},
        {"tls/client.key", "-----BEGIN RSA PRIVATE KEY-----\nMIIE\n"},
        {"tls/ca.pem", Certificate},
        {"vpn/office.ovpn", "client\n<ca>\n" + Certificate + "</ca>\n<key>\n" + PemKey + "</key>\n"},
        {"vpn/guest.ovpn", "client\nremote vpn.example.org\n"},
        {".password-store/mail/work.gpg", "\x85\x01\x0c"},
        {"gnupg/pubring.gpg", "\x99\x01\x0d"},
        {"gnupg/message.gpg", "\x85\x01\x0c"},
        {"electrum/wallets/default_wallet", "{\"seed_version\": 52}"},
        {"electrum/wallets/.lock", ""},
        {".docker/config.json", "{\"auths\": {\"registry.example.org\": {\"auth\": \"bWU6cHc=\"}}}"},
        {"other/.docker/config.json", "{\"credsStore\": \"desktop\"}"},
        // Mail.
        {"Maildir/cur/1700000000.M1P2.host:2,S", "From: a\n"},
        {"Maildir/new/1700000001.M3P4.host", "From: b\n"},
        {"Maildir/cur/dovecot-uidlist", ""},
        {"Export/receipt.eml", Message},
        // Documents, and text that programs write about themselves.
        {"Drafts/letter.odt", "PK\x03\x04"},
        {"Drafts/Talk.key", "PK\x03\x04"},
        {"Drafts/notes.txt", "buy milk"},
        {"Drafts/book.epub", "PK"},
        {"Saves/slot1.sav", "..."},
        {"README.md", "# app"},
        {"LICENSE.txt", "MIT"},
        {"Connections.txt", "1.2.3.4"},
        {"debug_log.txt", "..."},
        // Photos and media.
        {"Pictures/beach.JPG", "\xff\xd8"},
        {"Music/song.flac", "fLaC"},
        {"Video/clip.mp4", "...."},
        // Repositories: the Git folder counts once, and nothing inside it counts.
        {"src/project/.git/HEAD", "ref: refs/heads/main\n"},
        {"src/project/.git/objects/ab/cdef", "x"},
        {"src/project/.git/description.txt", "x"},
        {"src/project/paper.pdf", "%PDF"},
        // Installed programs' own files.
        {"extensions/theme/README.md", "# theme"},
        {"extensions/theme/icon.png", "PNG"},
        {"node_modules/tls/test/key.pem", PemKey},
        {"App.app/Contents/Resources/help.pdf", "%PDF"},
        {"drive_c/Program Files/Game/manual.pdf", "%PDF"},
    };
    for (const auto &[path, content] : files)
        tree.writeFile("entry/" + path, content);

    const ContentCensus census = censusOf(tree.path("entry"));
    EXPECT_EQ(countsOf(census),
              (Counts{{"credentials", 12}, {"mail", 3}, {"documents", 6}, {"media", 3}, {"repositories", 1}}));
    // The first of the kinds' order, then of the paths.
    EXPECT_EQ(census.sample,
              (std::vector<std::string>{".docker/config.json", ".kube/config", ".password-store/mail/work.gpg"}));

    // A file is counted as itself.
    EXPECT_EQ(countsOf(censusOf(tree.path("entry/ssh/id_ed25519"))), (Counts{{"credentials", 1}}));
    EXPECT_EQ(censusOf(tree.path("entry/ssh/id_ed25519")).sample, std::vector<std::string>{"id_ed25519"});
    EXPECT_TRUE(countsOf(censusOf(tree.path("entry/ssh/id_ed25519.pub"))).empty());
}

TEST(ContentCensus, CachesHoldNoPhotosOrDocumentsButTheirCredentialsCount)
{
    TempTree tree;
    for (const char *path :
         {"viewer/Thumbnails/IMG_0001.jpg", "viewer/thumbs/normal/2.png", "viewer/Cache/Cache_Data/f.pdf",
          "viewer/GPUCache/index.html", "viewer/logs/today.txt", "viewer/Crashpad/report.txt"})
        tree.writeFile(path, "x");
    EXPECT_TRUE(countsOf(censusOf(tree.path("viewer"))).empty());

    // Whatever a cache holds, but for keys and wallets, is the program's.
    tree.writeFile("viewer-data/photos/IMG_0002.jpg", "x");
    tree.writeFile("viewer-data/session/wallet.dat", "x");
    tree.writeFile("viewer-data/.git/HEAD", "x");
    EXPECT_EQ(countsOf(censusOf(tree.path("viewer-data"), true)), (Counts{{"credentials", 1}}));
    EXPECT_EQ(countsOf(censusOf(tree.path("viewer-data"), false)),
              (Counts{{"credentials", 1}, {"media", 1}, {"repositories", 1}}));
}

TEST(ContentCensus, TheNewestChangeInsideIsFoundDeepDownAndNothingReadIsMarkedAsAccessed)
{
    TempTree tree;
    tree.writeFile("app/settings.ini", "x");
    tree.writeFile("app/deep/down/below/journal", "x");
    tree.writeFile("app/keys/server.pem", PemKey);
    constexpr long long Old = 1262304000;   // 2010-01-01
    constexpr long long Later = 1600000000; // 2020-09-13
    for (const char *path : {"app/settings.ini", "app/deep/down/below/journal", "app/keys/server.pem", "app/keys",
                             "app/deep/down/below", "app/deep/down", "app/deep", "app"})
        tree.setTimes(path, Old, Old);
    tree.setTimes("app/deep/down/below/journal", Old, Later);

    const ContentCensus census = censusOf(tree.path("app"));
    EXPECT_EQ(census.newestInside, std::optional<qint64>(Later * 1000));
    EXPECT_EQ(census.count(UserFileKind::credentials), 1);
    struct stat info {};
    ASSERT_EQ(lstat(tree.path("app/keys/server.pem").c_str(), &info), 0);
    EXPECT_EQ(FileStatus::accessTime(info).tv_sec, Old);

    // An empty folder has nothing inside to tell of a change.
    EXPECT_FALSE(censusOf(tree.makeFolder("empty")).newestInside);
}

TEST(ContentCensus, MailIsToldByWhatTheFilesHoldNotByTheIndexesBesideThem)
{
    TempTree tree;
    // A Thunderbird profile: mailboxes without their indexes, one too large to read, and indexes without their
    // mailboxes.
    tree.writeFile("profile/Mail/Local Folders/Inbox", Mailbox);
    tree.writeFile("profile/Mail/Local Folders/Inbox.sbd/Work 2024", Mailbox);
    tree.writeFile("profile/ImapMail/imap.example.org/Archives",
                   std::string(UserFileNames::MaximumProbedSize + 1, 'x'));
    tree.writeFile("profile/ImapMail/imap.example.org/INBOX.msf", "// <!-- <mdb:mork:z v=\"1.4\"/> -->\n");
    tree.writeFile("profile/Mail/Local Folders/Trash", "");
    tree.writeFile("profile/Mail/Local Folders/Templates", "From here on, notes of 10:00 in May 2024\n");
    tree.writeFile("profile/Mail/Local Folders/filterlog.html", "<html>");
    // A Maildir, whose messages are told by their folder and names, or by their headers.
    tree.writeFile("home/Maildir/cur/1700000000.M1P2.host:2,S", Message);
    tree.writeFile("home/Maildir/new/1700000001.M3P4.host", Message);
    tree.writeFile("home/Maildir/new/delivered-by-script", Message);
    tree.makeFolder("home/Maildir/tmp");
    tree.writeFile("home/Maildir/dovecot-uidlist", "3 V1700000000 N3\n");
    tree.writeFile("home/app/new/1700000002.json", "{}");
    // MH's numbered messages, a message saved from a mail program, and a mailbox named as mail programs name them.
    tree.writeFile("home/Mail/inbox/1", Message);
    tree.writeFile("home/Documents/receipt.eml", Message);
    tree.writeFile("home/Documents/broken.eml", "not a message\n");
    tree.writeFile("home/Sent", Mailbox);
    tree.writeFile("home/project/inbox", "Subject: a list of things to do\n");

    EXPECT_EQ(censusesOf(tree, {"profile", "home"}),
              (std::map<std::string, Counts>{{"profile", {{"mail", 3}}}, {"home", {{"mail", 6}}}}));
}

TEST(ContentCensus, ConfigurationFilesCountAsCredentialsOnlyWhenTheyKeepAPasswordOrToken)
{
    TempTree tree;
    const std::vector<std::pair<std::string, std::string>> keeping = {
        {"getmail/getmailrc-work", "[retriever]\ntype = SimpleIMAPSSLRetriever\nusername = me\npassword = hunter2\n"},
        {"mutt/.muttrc", "set imap_user = me\nset imap_pass=\"hunter2\"\n"},
        {"msmtp/config", "account work\nauth on\npassword hunter2\n"},
        {"isync/.mbsyncrc", "IMAPAccount work\nUser me\nPass hunter2\n"},
        {"offlineimap/.offlineimaprc", "[Repository Remote]\nremotepass = hunter2\n"},
        {"purple/accounts.xml", "<account>\n <name>me</name>\n <password>hunter2</password>\n</account>\n"},
        {"tool/config.yml", "endpoint: https://api.example.org\napi:\n  token: 9f8e7d6c\n"},
        {"electron/settings.json", "{\"user\":\"me\",\"apiToken\":\"9f8e7d6c\"}"},
        {"shell/.env", "export GITHUB_TOKEN=ghp_abc123\n"},
        {"aerc/accounts.conf", "[work]\nsource = imaps://me:hunter2@imap.example.org\n"},
        {"yt-dlp/config", "--username me\n--password hunter2\n"},
        {"npm/.npmrc", "//registry.example.org/:username=me\n//registry.example.org/:_password=aHVudGVyMg==\n"},
    };
    const std::vector<std::pair<std::string, std::string>> notKeeping = {
        {"getmail2/getmailrc", "# password = hunter2, now in the keyring\npassword_command = (\"pass\", \"mail\")\n"},
        {"mutt2/muttrc", "set imap_pass=`pass show mail`\nset smtp_pass = $my_pass\n"},
        {"app/app.ini", "password =\npassword_prompt = yes\nremember_password = true\n"},
        {"encoder/x264.cfg", "pass = 2\nbypass = hunter2\n"},
        {"tool2/config.json", "{\"token\": null, \"secret\": {\"file\": \"/run/secrets/tool\"}}"},
        {"site/README.txt", "password = hunter2\n"},
    };
    std::vector<std::string> entries;
    std::map<std::string, Counts> expected;
    for (const auto &[path, content] : keeping) {
        tree.writeFile(path, content);
        entries.push_back(path.substr(0, path.find('/')));
        expected[entries.back()] = {{"credentials", 1}};
    }
    for (const auto &[path, content] : notKeeping) {
        tree.writeFile(path, content);
        entries.push_back(path.substr(0, path.find('/')));
        expected[entries.back()] = {};
    }
    EXPECT_EQ(censusesOf(tree, entries), expected);

    // What a cache keeps is the program's.
    tree.writeFile("cached/tool/config.yml", "token: 9f8e7d6c\n");
    EXPECT_TRUE(countsOf(censusOf(tree.path("cached"), true)).empty());
}

TEST(ContentCensus, LogsAreNeverDocumentsByTheirNamesOrFolders)
{
    TempTree tree;
    for (const char *path : {"app/lastlog.txt", "app/session-log-2.txt", "app/syslog.md", "app/chatlogs/2024-01-08.txt",
                             "app/Logs2024/notes.txt", "app/install.log", "app/blog.md", "app/Catalog/notes.txt"})
        tree.writeFile(path, "text");
    EXPECT_EQ(countsOf(censusOf(tree.path("app"))), (Counts{{"documents", 2}}));
}

TEST(ContentCensus, WalletProgramsFoldersAreReadAsTheirDocumentationLaysThemOut)
{
    TempTree tree;
    std::string berkeleyDb(64, '\0');
    berkeleyDb.replace(12, 4, std::string("\x62\x31\x05\x00", 4));
    const std::vector<std::pair<std::string, std::string>> files = {
        // Bitcoin Core: a wallet folder per wallet, a legacy wallet file of another name, and what is no wallet.
        {".bitcoin/wallets/savings/wallet.dat", std::string("SQLite format 3\0", 16)},
        {".bitcoin/wallets/legacy.dat", berkeleyDb},
        {".bitcoin/wallets/db.log", ""},
        {".bitcoin/wallets/.walletlock", ""},
        {".bitcoin/peers.dat", "\xf9\xbe\xb4\xd9"},
        {".bitcoin/blocks/blk00000.dat", "\xf9\xbe\xb4\xd9"},
        // Electrum: every file in wallets is one, encrypted by a hardware wallet here.
        {"Electrum/wallets/cold_storage", "QklFMgNk5j7o"},
        // The Monero GUI: a wallet is its cache, its keys and its address.
        {"Monero/wallets/main/main", "\x01\x16"},
        {"Monero/wallets/main/main.keys", "\x01\x16"},
        {"Monero/wallets/main/main.address.txt", "4AdUndXHHZ6cfufTMvppY6JwXNouMBzSkbLYfpAV5Usx"},
        // geth's key store, Exodus's wallet folder, Wasabi's wallets and their backups, Sparrow's databases, Armory.
        {".ethereum/keystore/my-account.json", "{\"crypto\":{\"ciphertext\":\"5318b4d5\"}}"},
        {"Exodus/exodus.wallet/seed.seco", "SECO"},
        {".walletwasabi/client/Wallets/Main.json", "{\"EncryptedSecret\": \"6PYT\"}"},
        {".walletwasabi/client/WalletBackups/Main.json", "{\"ChainCode\": \"Q2hh\"}"},
        {".sparrow/wallets/main.mv.db", "H:2,block:4,blockSize:1000"},
        {"Armory/armory_2xJ8Nw4k_.wallet", "\xbaWALLET"},
        // Any folder of wallets: Bitcoin Core's databases are told by their content.
        {"Tools/wallets/spending.sqlite", std::string("SQLite format 3\0", 16)},
        {"Tools/wallets/notes.sqlite", "plain text"},
    };
    for (const auto &[path, content] : files)
        tree.writeFile(path, content);
    const auto credentials = [](qint64 count) {
        return Counts{{"credentials", count}};
    };
    EXPECT_EQ(censusesOf(tree, {".bitcoin", "Electrum", "Monero", ".ethereum", "Exodus", ".walletwasabi", ".sparrow",
                                "Armory", "Tools"}),
              (std::map<std::string, Counts>{{".bitcoin", credentials(2)},
                                             {"Electrum", credentials(1)},
                                             {"Monero", credentials(3)},
                                             {".ethereum", credentials(1)},
                                             {"Exodus", credentials(1)},
                                             {".walletwasabi", credentials(2)},
                                             {".sparrow", credentials(1)},
                                             {"Armory", credentials(1)},
                                             {"Tools", credentials(1)}}));
}
