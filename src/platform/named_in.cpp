// The file that named the one being read, for the messages of a failed read.
#include "platform/named_in.h"

#include "platform/diagnostics.h"

namespace platform {

namespace {
thread_local std::string namer;
}  // namespace

NamedIn::NamedIn(const std::string& file) : outer(namer) { namer = file; }

NamedIn::~NamedIn() { namer = outer; }

std::string namedIn() { return namer.empty() ? "" : ", named in " + shortenedPath(namer); }

}  // namespace platform
