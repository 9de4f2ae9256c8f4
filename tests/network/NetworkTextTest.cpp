// Text that this program sends and names it reads: chat and log lines go
// in UTF-8, so that every Latin-1 letter the fonts draw comes back whole; a
// network name keeps 15 characters (not bytes), in UTF-8, and no name is
// ever cut inside a UTF-8 character.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "FakeService.h"
#include "SessionFixture.h"
#include "network/Launch.h"
#include "network/NetworkText.h"
#include "network/ServiceTopics.h"
#include "network/TREL.h"

namespace {

using ChatText = session_test::SessionFixture;

// The program types Latin-1 letters one byte each: the line goes out in
// UTF-8 and another machine shows it as typed, thorn and y diaeresis too.
TEST_F(ChatText, LinesGoInUtf8AndComeBackAsTyped) {
    Connect(1);
    const char typed[] = "caf\xe9 \xfe\xff \xc5sa!";
    session->SendChatLine(typed);
    ASSERT_EQ(service().sent.size(), 1u);
    const std::vector<uint8_t>& f = service().sent[0];
    EXPECT_EQ(f[4], net::MSG_CHAT);
    const std::string payload(f.begin() + 5, f.end());
    EXPECT_EQ(payload, std::string("caf\xc3\xa9 \xc3\xbe\xc3\xbf \xc3\x85sa!") + '\0');
    char shown[64];
    CleanRemoteText(payload.data(), static_cast<int>(payload.size()), shown, 60);
    EXPECT_STREQ(shown, typed);
}

// The remote log's lines name this player in UTF-8 too.
TEST_F(ChatText, RemoteLogLinesGoInUtf8) {
    service().names[1] = "Zo\xc3\xab \xc3\xbe";
    clock.ini["AllowRemoteLog"] = 1;
    Connect(1);
    ASSERT_STREQ(session->MyName(), "Zo\xeb \xfe");
    service().Deliver(0, net::MSG_LOG_REQUEST, session_test::Params("PLAYERNUM\x01" "1"));
    Pass();
    service().sent.clear();
    session->Log("TREL: hello\n");
    ASSERT_EQ(service().SentTypes(), std::vector<int>{net::MSG_LOG_LINE});
    const std::vector<uint8_t>& f = service().sent[0];
    char line[net::kFieldChars + 1];
    ASSERT_TRUE(net::FindParameter(f.data() + 5, static_cast<int>(f.size()) - 5, "STRING", line));
    EXPECT_EQ(std::string(line).rfind("Zo\xc3\xab \xc3\xbe (player 1) (state = 0) says:", 0), 0u) << line;
}

TEST(NetworkName, KeepsFifteenCharactersInUtf8) {
    struct Case {
        const char* in;
        const char* out;
    };
    const Case kCases[] = {
        {"Alexandra Montgomery", "Alexandra Montg"},
        // 16 bytes of UTF-8, 12 characters: all of them
        {"\xc3\x89lodie \xc3\x91\xc3\xba\xc3\xb1" "ez", "\xc3\x89lodie \xc3\x91\xc3\xba\xc3\xb1" "ez"},
        {"\xc3\x89lodie \xc3\x91\xc3\xba\xc3\xb1" "ez Moss", "\xc3\x89lodie \xc3\x91\xc3\xba\xc3\xb1" "ez Mo"},
        // Latin-1 bytes as the program types them, 16 characters
        {"\xc5sa \xd8rjansd\xf3ttir", "\xc3\x85sa \xc3\x98rjansd\xc3\xb3tti"},
        // A letter the fonts don't draw, a lone 0xFF, a control
        {"\xc5\x81ukasz\xff\t!", "?ukasz?!"},
        {"\x01\x02", ""},
    };
    for (const Case& c : kCases) {
        char out[64];
        bool named = NetworkName(c.in, static_cast<int>(std::strlen(c.in)), out, sizeof out);
        EXPECT_STREQ(out, c.out) << c.in;
        EXPECT_EQ(named, c.out[0] != 0) << c.in;
    }
}

// The launch file's name is read as a network name.
TEST(NetworkName, OfTheLaunchFile) {
    const std::string text = "[Launch]\nInvitation=zc1:127.0.0.1:1883:hearts7:1:pw12345\n"
                             "Name=\xc3\x89lodie \xc3\x91\xc3\xba\xc3\xb1" "ez Moss\n";
    net::Launch l;
    ASSERT_TRUE(net::ParseLaunchText(text.data(), text.size(), &l));
    EXPECT_STREQ(l.name, "\xc3\x89lodie \xc3\x91\xc3\xba\xc3\xb1" "ez Mo");
    const std::string empty = "[Launch]\nInvitation=zc1:127.0.0.1:1883:hearts7:1:pw12345\nName=\x01\n";
    EXPECT_FALSE(net::ParseLaunchText(empty.data(), empty.size(), &l));
}

// A presence's name is cut at 63 bytes, before a UTF-8 character those
// bytes would split.
TEST(NetworkName, OfAPresenceIsCutBetweenCharacters) {
    const std::string e = "\xc3\xa9";
    struct Case {
        std::string name;
        std::string kept;
    };
    const Case kCases[] = {
        {std::string(62, 'a') + e + "b", std::string(62, 'a')},
        {std::string(61, 'a') + e + "b", std::string(61, 'a') + e},
        {std::string(60, 'a') + "\xe2\x82\xac" + "b", std::string(60, 'a') + "\xe2\x82\xac"},
        {std::string(61, 'a') + "\xe2\x82\xac" + "b", std::string(61, 'a')},
        {std::string(62, 'a') + "\xe9\xe9", std::string(62, 'a') + "\xe9"},   // Latin-1 bytes
    };
    for (const Case& c : kCases) {
        std::string nonce, name;
        ASSERT_TRUE(net::ParsePresence("n0nce " + c.name, &nonce, &name));
        EXPECT_EQ(name, c.kept) << c.name;
    }
}

}  // namespace
