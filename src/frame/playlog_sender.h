// The play-log uploader: posts queued play-log records to a web script, one
// record per request. Created at start-up with empty settings; with the
// play-log switch off nothing ever reaches it.
#pragma once
#include <chrono>
#include <cstdint>
#include <string>

#include "frame/http_post.h"
#include "frame/play_log.h"

class TPlaylogSender {
public:
    void init(const std::string& script, const std::string& host, const std::string& referer);
    // id when not empty, else a fresh stamp: date, time and 40 random letters.
    std::string createCSUM(const std::string& id);
    // Both false when a field was refused (see tsendhttp::addinput).
    bool saveVar(const std::string& name, const std::string& value);
    bool saveLevel(const TLog& log);
    // 1 when the script answered with a well-formed 2xx status, else 0.
    int sendToServer();
    // At most every five seconds: sends the queue in order, dropping each
    // record once it was accepted, and stopping at the first failure or when
    // the exchange time limit, shared by the whole queue, runs out; a record
    // with a refused field is not sent and stays queued.
    void sendLog();

    std::string target_script;
    std::string target_host;
    int target_port = 80;
    std::string referer;
    int32_t lastSendTime = 0;
    tsendhttp http_post;

private:
    void sendQueueUntil(std::chrono::steady_clock::time_point deadline);
};

extern TPlaylogSender* playlogSender;

// The status line of an answer is "HTTP/1.x 2xx ...".
bool isSuccessAnswer(const std::vector<std::string>& lines);
