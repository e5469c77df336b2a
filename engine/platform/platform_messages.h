#pragma once
// Replies from the Java side: a target object's name, a method name and one text. Posting is
// safe from any thread and only queues; the queue is delivered at the start of the next frame
// (the platform phase) to the active object that has that exact name at delivery time, and
// only to handlers its components registered as platform replies. A reply that finds no such
// object or handler is logged and dropped.

#include <cstddef>
#include <string>

namespace bk {

class PlatformMessages {
  public:
    static void post(std::string target, std::string method, std::string arg = {});
    // Delivers what was queued before this call; replies posted meanwhile wait a frame.
    // The engine runs this as its platform frame hook.
    static void deliverPending();
    static size_t pendingCount();
    static void clear();
};

}  // namespace bk
