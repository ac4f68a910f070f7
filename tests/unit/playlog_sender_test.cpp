// The play log with its switch off, and the uploader's safe forms against a
// small HTTP listener on the loopback address.
#include "frame/playlog_sender.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/random.h"
#include "temp_folder.h"

namespace {

// A listening socket on 127.0.0.1 at a free port.
int listenOnLoopback(int& port) {
    // The zeroed address has port 0, so bind picks a free port and getsockname reads it back. The
    // backlog of 1 matches the single connection these tests make at a time.
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    port = ntohs(addr.sin_port);
    listen(fd, 1);
    return fd;
}

// A one-connection listener on 127.0.0.1: it records the request and
// answers with a canned reply, or stays silent when the reply is empty.
class LoopbackListener {
public:
    explicit LoopbackListener(std::string reply) : reply_(std::move(reply)) {
        fd_ = listenOnLoopback(port_);
        // listen has already been called in listenOnLoopback, so a sender can connect as soon as
        // the constructor returns.
        thread_ = std::thread([this] { serve(); });
    }
    // Setting done_ lets serve stop waiting for a connection or stop holding a silent line open.
    // The thread is joined before the listening socket is closed.
    ~LoopbackListener() {
        done_ = true;
        thread_.join();
        close(fd_);
    }
    int port() const { return port_; }
    // Joining makes sure request_ is complete and no longer being written. The empty thread put in
    // its place gives the destructor a thread it can still join.
    std::string received() {
        thread_.join();
        thread_ = std::thread([] {});
        return request_;
    }

private:
    void serve() {
        pollfd p{fd_, POLLIN, 0};
        // The loop polls in 20 ms steps and gives up after about 3 seconds or once done_ is set.
        // In that case request_ stays empty, so a sender that never connects still lets the test
        // end.
        for (int waited = 0; poll(&p, 1, 20) <= 0; waited += 20)
            if (done_ || waited > 3000) return;
        int peer = accept(fd_, nullptr, nullptr);
        char buf[4096];
        // Read until the closing delimiter has arrived (or the client gave up).
        while (request_.find("23281168279961--\r\n\r\n") == std::string::npos) {
            pollfd q{peer, POLLIN, 0};
            // Reading stops after a second of silence or when the peer closes, even if the closing
            // delimiter never came.
            if (poll(&q, 1, 1000) <= 0) break;
            ssize_t n = recv(peer, buf, sizeof buf, 0);
            if (n <= 0) break;
            request_.append(buf, size_t(n));
        }
        // With an empty reply the line is held open until the destructor sets done_, so the sender
        // meets a peer that never answers.
        if (!reply_.empty())
            send(peer, reply_.data(), reply_.size(), MSG_NOSIGNAL);
        else
            while (!done_) usleep(10000);  // silent: hold the line open
        close(peer);
    }

    int fd_ = -1;
    int port_ = 0;
    std::string reply_;
    std::string request_;
    std::atomic<bool> done_{false};
    std::thread thread_;
};

TPlaylogSender loopbackSender(int port) {
    TPlaylogSender s;
    s.init("/log.php", "127.0.0.1", "");
    s.target_port = port;
    // The limits are a 500 ms time limit, which later tests read as timeoutMs, and a cap of 4096
    // bytes on the answer.
    s.http_post.limits = {500, 4096};
    return s;
}

}  // namespace

TEST(PlayLog, SwitchedOffGivesEmptyRecordAndKeepsNothing) {
    // The tests below rely on the switch starting at 0.
    ASSERT_EQ(playLogging, 0);
    TLog log = createPlayLog(0);
    EXPECT_TRUE(log.ver.empty());
    EXPECT_EQ(log.lScore, 0);
    EXPECT_TRUE(playLogQueue.empty());
    savePlayLogs();
    EXPECT_TRUE(playLogQueue.empty());
}

TEST(PlayLog, EntryWritesEveryFieldAsANewKey) {
    TLog log;
    log.user = "Ann";
    log.lScore = 1234;
    log.propaganda = {3, 1, 0};
    log.responseTimes = {10, 20, 30, 40};
    TSCDoc doc = CreateTSCFile();
    writePlayLogEntry(doc, log, 2);
    // With the switch off, writePlayLogEntry adds nothing to the document.
    EXPECT_TRUE(GetTSCKeyList(doc, "log::log2").empty());  // switch off: nothing
    playLogging = 1;
    writePlayLogEntry(doc, log, 2);
    playLogging = 0;
    EXPECT_EQ(GetTSCString(doc, "log::log2", "user"), "Ann");
    EXPECT_EQ(GetTSCNumber(doc, "log::log2", "score"), 1234.0f);
    EXPECT_EQ(GetTSCNumber(doc, "log::log2", "responseTimes3"), 30.0f);
    int propaganda = 0;
    for (const TTSCKey* key : GetTSCKeyList(doc, "log::log2"))
        propaganda += key->Name == "propaganda";
    EXPECT_EQ(propaganda, 3);
    EXPECT_EQ(GetTSCKeyList(doc, "log::log2").size(), 45u);
}

TEST(HttpPost, TipperFieldAddsNinetySevenToTheBody) {
    tsendhttp post;
    size_t empty = post.body().size();
    // The delimiter is 43 characters; with the two dashes and two CRLFs that makes 43 + 2 + 4 =
    // 49.
    EXPECT_EQ(empty, 49u);  // closing delimiter, "--" and two line ends
    ASSERT_NE(post.addinput("tipper", "2"), nullptr);
    // The 97 characters are made of a 43-character delimiter and a CRLF, the 45-character
    // disposition line naming "tipper", two CRLFs, the value "2" and a CRLF: 43+2+45+4+1+2.
    EXPECT_EQ(post.body().size() - empty, 97u);
}

TEST(HttpPost, RefusesValuesThatCouldForgeAField) {
    tsendhttp post;
    for (const char* bad :
         {"Ann\r\nX", "Ann\n", "a\rb", "x---------------------------23281168279961"}) {
        EXPECT_EQ(post.addinput("player", bad), nullptr) << bad;
        EXPECT_EQ(post.addinput(bad, "1"), nullptr) << bad;
    }
    EXPECT_EQ(post.addinput("pla\"yer", "1"), nullptr);
    // A refused field adds nothing to the inputs.
    EXPECT_TRUE(post.inputs.empty());
}

TEST(HttpPost, FileFieldsAreTypedByTheirExtension) {
    struct Case {
        const char* file;
        const char* type;
    } cases[] = {
        {"a.gif", "image/gif"},        {"a.png", "image/png"},       {"a.jpg", "image/jpg"},
        {"a.JPEG", "image/jpg"},       {"a.bmp", "image/bmp"},       {"a.txt", "text/txt"},
        {"a.htm", "text/htm"},         {"a.html", "text/html"},      {"a.doc", "text/doc"},
        {"a.css", "text/css"},         {"a.exe", "application/exe"}, {"a.zip", "application/zip"},
        {"a.Rar", "application/rar"},  {"a.tsc", "text/plain"},      {"a.tar.gz", "text/plain"},
        {"readme", "text/plain"},      {"a.", "text/plain"},
    };
    // The extension is matched regardless of case, and "jpeg" maps to image/jpg. "a.tar.gz", a
    // name without any extension and a name ending in a bare dot all fall back to text/plain.
    for (const Case& c : cases) EXPECT_EQ(tsendhttp::contentTypeOf(c.file), c.type) << c.file;
}

// A file field: its delimiter, its disposition with the file name, its type,
// the file's bytes and five line ends; a missing file or a forging name adds nothing.
TEST(HttpPost, AFileFieldCarriesTheFileAndCountsItsBytes) {
    TempFolder folder("vantro-post");
    const std::string path = folder.path + "/day.txt";
    std::FILE* f = std::fopen(path.c_str(), "wb");
    std::fputs("score=110\n", f);
    std::fclose(f);
    tsendhttp post;
    EXPECT_EQ(post.addfile("log", folder.path + "/none.txt"), nullptr);
    EXPECT_EQ(post.addfile("lo\"g", path), nullptr);
    EXPECT_EQ(post.addfile("log\r\n", path), nullptr);
    EXPECT_TRUE(post.inputs.empty());
    // The body is measured only after the refused files, so those attempts are shown to have added
    // nothing.
    const size_t empty = post.body().size();
    const thttpinput* in = post.addfile("log", path);
    ASSERT_NE(in, nullptr);
    EXPECT_EQ((std::vector<std::string>{in->filename, in->filecontenttype}),
              (std::vector<std::string>{"day.txt", "text/txt"}));
    // 43 delimiter, 62 disposition, 22 type, 10 bytes, 10 for five line ends.
    EXPECT_EQ(post.body().size() - empty, 147u);
    const std::string request = post.request("example.org", 80, "/log.php");
    EXPECT_NE(request.find("Content-Disposition: form-data; name=\"log\"; filename=\"day.txt\"\r\n"
                           "Content-Type: text/txt\r\n\r\nscore=110\n\r\n"),
              std::string::npos);
    // The body starts after the first blank line, and its length equals body(), so the request
    // carries exactly those bytes.
    const size_t body = request.find("\r\n\r\n") + 4;
    EXPECT_EQ(request.size() - body, post.body().size());
}

TEST(HttpPost, ResolvesOnlyWellFormedAddresses) {
    struct Case {
        const char* text;
        uint32_t ip;
    };
    // Only four dot-separated parts, each from 0 to 255, resolve. "localhost" gives the loopback
    // address, and anything else gives 0.
    const Case cases[] = {
        {"10.0.0.1", (10u << 24) + 1},
        {"127.0.0.1", 0x7f000001u},
        {"10.0", 0},
        {"300.1.1.1", 0},
        {"1.2.3.4.5", 0},
        {"1..2.3", 0},
        {"", 0},
        {"bad host", 0},
        {"evil\r\nHost: x", 0},
        {"localhost", 0x7f000001u},
    };
    for (const Case& c : cases) EXPECT_EQ(tsendhttp::ressolvename(c.text), c.ip) << c.text;
}

TEST(HttpPost, SplitsAnswerLinesAtCrLfAndLoneLf) {
    // "A: b\n" ends at its lone LF and the following CRLF yields an empty line. The lone CR in
    // "body\rx" stays inside its line.
    auto lines = tsendhttp::splitAnswer("HTTP/1.0 200 OK\r\nA: b\n\r\nbody\rx");
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[1], "A: b");
    EXPECT_EQ(lines[2], "");
    EXPECT_EQ(lines[3], "body\rx");
}

TEST(PlaylogSender, SendsTheExactRequestAndAcceptsA2xxAnswer) {
    LoopbackListener server("HTTP/1.0 200 OK\r\n\r\nstored\r\n");
    TPlaylogSender s = loopbackSender(server.port());
    s.saveVar("tipper", "2");
    // A 2xx answer returns 1 and empties the inputs.
    EXPECT_EQ(s.sendToServer(), 1);
    EXPECT_TRUE(s.http_post.inputs.empty());
    const std::string delim = "-----------------------------23281168279961";
    // The request line carries the full URL, and Host includes the port because it is not 80.
    // Content-Length 146 is the 97-character tipper field plus the 49-character closing part.
    EXPECT_EQ(
        server.received(),
        "POST http://127.0.0.1:" + std::to_string(server.port()) + "/log.php HTTP/1.0\r\n" +
        "Host: 127.0.0.1:" + std::to_string(server.port()) + "\r\n" +
        "User-Agent: ZodazarIruvuriz\r\n"
        "Content-Type: multipart/form-data; boundary=---------------------------23281168279961\r\n"
        "Content-Length: 146\r\n"
        "\r\n" +
            delim + "\r\nContent-Disposition: form-data; name=\"tipper\"\r\n\r\n2\r\n" + delim +
            "--\r\n\r\n");
}

TEST(PlaylogSender, FailuresReportZero) {
    struct Case {
        const char* name;
        std::string reply;
    };
    // A 500 status, a first line that is not HTTP, and a peer that never answers within the time
    // limit are all failures.
    const Case cases[] = {
        {"server error", "HTTP/1.0 500 Oops\r\n\r\n"},
        {"not http", "hello\r\n"},
        {"silent peer", ""},
    };
    for (const Case& c : cases) {
        LoopbackListener server(c.reply);
        TPlaylogSender s = loopbackSender(server.port());
        s.saveVar("tipper", "2");
        EXPECT_EQ(s.sendToServer(), 0) << c.name;
    }
}

TEST(PlaylogSender, AnswerIsCutAtTheSizeCap) {
    LoopbackListener server("HTTP/1.0 200 OK\r\n\r\n" + std::string(20000, 'x'));
    TPlaylogSender s = loopbackSender(server.port());
    size_t total = 0;
    for (const std::string& line : s.http_post.send("127.0.0.1", server.port(), "/log.php"))
        total += line.size();
    EXPECT_GT(total, 0u);
    // The 20000-byte body is cut so that the text of all answer lines together stays within the
    // 4096-byte cap.
    EXPECT_LE(total, 4096u);
}

// A lookup that takes the whole time limit leaves the exchange none: the
// script is not asked, however quickly it would answer.
TEST(PlaylogSender, TheNameLookupSpendsFromTheOneTimeLimit) {
    LoopbackListener server("HTTP/1.0 200 OK\r\n\r\n");
    TPlaylogSender s = loopbackSender(server.port());
    s.http_post.limits.timeoutMs = 200;
    // The lookup hook sleeps for the whole 200 ms limit, so no time is left for the exchange
    // itself.
    s.http_post.lookup = [](const std::string& name, int timeoutMs) {
        std::this_thread::sleep_for(std::chrono::milliseconds(timeoutMs));
        return tsendhttp::ressolvename(name);
    };
    EXPECT_TRUE(s.http_post.send("127.0.0.1", server.port(), "/log.php").empty());
    // With a quick lookup the same server does answer, which shows the empty answer above came
    // from the time spent on the lookup.
    s.http_post.lookup = [](const std::string& name, int) { return tsendhttp::ressolvename(name); };
    EXPECT_FALSE(s.http_post.send("127.0.0.1", server.port(), "/log.php").empty());
}

TEST(PlaylogSender, RefusedConnectionGivesEmptyAnswer) {
    int port;
    {
        // The destructor closes the socket, so a later connection to this port is refused.
        LoopbackListener gone("x");  // bound, then closed: nobody listens there
        port = gone.port();
    }
    TPlaylogSender s = loopbackSender(port);
    EXPECT_TRUE(s.http_post.send("127.0.0.1", port, "/log.php").empty());
    EXPECT_EQ(s.sendToServer(), 0);
}

TEST(PlaylogSender, SentRecordLeavesTheQueueFailedOneStays) {
    playLogging = 1;
    // The listener serves a single connection: the first record is sent and leaves the queue, and
    // the second stays queued.
    playLogQueue.assign(2, TLog{});
    {
        LoopbackListener server("HTTP/1.1 204 No Content\r\n\r\n");
        TPlaylogSender s = loopbackSender(server.port());
        s.sendLog();  // the second record finds nobody listening
    }
    EXPECT_EQ(playLogQueue.size(), 1u);
    playLogQueue.clear();
    playLogging = 0;
}

// A script that takes 200 ms over each record: the queue shares one time
// limit, so most of six records wait for the next send.
TEST(PlaylogSender, TheWholeQueueSharesOneTimeLimit) {
    playLogging = 1;
    // With 200 ms per answer and a shared 500 ms limit, at most three records are sent, so at
    // least three stay queued.
    playLogQueue.assign(6, TLog{});
    std::atomic<bool> stop{false};
    std::atomic<int> answered{0};
    int port = 0;
    const int listener = listenOnLoopback(port);
    std::thread script([&] {
        while (!stop) {
            pollfd p{listener, POLLIN, 0};
            if (poll(&p, 1, 20) <= 0) continue;
            const int conn = accept(listener, nullptr, nullptr);
            char buf[4096];
            std::string request;
            while (request.find("23281168279961--\r\n\r\n") == std::string::npos) {
                ssize_t n = recv(conn, buf, sizeof buf, 0);
                if (n <= 0) break;
                request.append(buf, size_t(n));
            }
            // The answer is delayed by 200 ms after the whole request, including the closing
            // delimiter, has been read.
            usleep(200000);
            send(conn, "HTTP/1.0 200 OK\r\n\r\n", 19, MSG_NOSIGNAL);
            close(conn);
            ++answered;
        }
    });
    TPlaylogSender s = loopbackSender(port);
    s.sendLog();
    stop = true;
    script.join();
    close(listener);
    EXPECT_GE(playLogQueue.size(), 3u);
    // Using up the shared limit leaves the configured timeoutMs unchanged.
    EXPECT_EQ(s.http_post.limits.timeoutMs, 500);
    playLogQueue.clear();
    playLogging = 0;
}

TEST(PlaylogSender, StampKeepsAnIdAndLeavesTheGameGeneratorAlone) {
    TPlaylogSender s;
    // A non-empty id is returned as it is.
    EXPECT_EQ(s.createCSUM("abc"), "abc");
    // The generator is seeded, drawn from, seeded again, then the stamp is made. An equal draw
    // afterwards shows the stamp took no numbers from the game's generator.
    platform::seedRandom(77);
    int first = platform::rndInt(0, 1000000);
    platform::seedRandom(77);
    std::string stamp = s.createCSUM("");
    EXPECT_EQ(platform::rndInt(0, 1000000), first);
    ASSERT_GT(stamp.size(), 40u);
    // The stamp ends in 40 lowercase letters and contains no space or colon.
    for (char c : stamp.substr(stamp.size() - 40)) EXPECT_TRUE(c >= 'a' && c <= 'z');
    EXPECT_EQ(stamp.find_first_of(" :"), std::string::npos);
}

TEST(HttpPost, PortEightyIsLeftOutOfTheHost) {
    tsendhttp post;
    // With port 80 the port is left out of both the URL and the Host line.
    EXPECT_TRUE(post.request("example.org", 80, "/log.php")
                    .starts_with("POST http://example.org/log.php HTTP/1.0\r\nHost: example.org\r\n"));
}

// A peer that answers one byte at a time for ten seconds: the whole exchange
// ends at its deadline, not after the last byte.
TEST(PlaylogSender, ATricklingPeerIsLeftAtTheDeadline) {
    std::atomic<bool> stop{false};
    int port = 0;
    const int listener = listenOnLoopback(port);
    std::thread peer([&] {
        const int conn = accept(listener, nullptr, nullptr);
        // 200 bytes at one every 50 ms would take ten seconds. The first byte is "H", so the
        // answer starts looking like a status line.
        for (int i = 0; i < 200 && !stop; ++i) {
            send(conn, i == 0 ? "H" : "x", 1, MSG_NOSIGNAL);
            usleep(50000);
        }
        close(conn);
    });
    TPlaylogSender s = loopbackSender(port);
    const auto start = std::chrono::steady_clock::now();
    const auto answer = s.http_post.send("127.0.0.1", port, "/log.php");
    const auto waited = std::chrono::steady_clock::now() - start;
    stop = true;
    peer.join();
    close(listener);
    EXPECT_LT(waited, std::chrono::seconds(3));  // the peer would go on for ten
    ASSERT_EQ(answer.size(), 1u);
    // At one byte every 50 ms, only about ten bytes arrive before the 500 ms limit ends the
    // exchange.
    EXPECT_LT(answer[0].size(), 40u);
}

TEST(PlaylogSender, ARecordWithARefusedFieldStaysQueuedUnsent) {
    playLogging = 1;
    TLog record;
    // The CRLF in the user name makes the field refused, so this record is never sent.
    record.user = "two\r\nlines";
    playLogQueue.assign(1, record);
    LoopbackListener server("HTTP/1.0 200 OK\r\n\r\n");
    TPlaylogSender s = loopbackSender(server.port());
    testing::internal::CaptureStdout();
    s.sendLog();
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(playLogQueue.size(), 1u);
    EXPECT_TRUE(s.http_post.inputs.empty());
    EXPECT_NE(printed.find("stays queued"), std::string::npos);
    // The listener never gets a connection and gives up after about 3 seconds with nothing
    // recorded.
    EXPECT_EQ(server.received(), "");
    playLogQueue.clear();
    playLogging = 0;
}
