// SPDX-FileCopyrightText: 2026 The Leftscan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TempTree.h"
#include "platform/FileStatus.h"
#include "platform/FolderSizeMeter.h"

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
        {"Profile/Mail/Local Folders/Inbox.msf", "// mork"},
        {"Export/receipt.eml", "From: shop\n"},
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
              (Counts{{"credentials", 12}, {"mail", 4}, {"documents", 6}, {"media", 3}, {"repositories", 1}}));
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
