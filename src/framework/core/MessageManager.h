#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace gf {

// A listener of the message bus. Messages carry no payload: a listener re-reads the state it shows.
// It leaves every route when it is destroyed.
class IMessageHandler {
public:
    virtual void MessageCallbackHandler(std::string_view route) = 0;

protected:
    virtual ~IMessageHandler();
};

// The process-wide bus. Routes are the `Constant::MSG_...` and `CommonEventType` texts.
class MessageManager {
public:
    static MessageManager& Instance();

    // A handler is in a route's list at most once.
    void AddListener(std::string_view route, IMessageHandler* handler);
    void RemoveListenerAll(IMessageHandler* handler);

    // Calls the listeners in the order they joined. One that throws is logged and the rest go on; one that leaves
    // meanwhile is skipped, and one that joins meanwhile hears the next message.
    void EmitMessage(std::string_view route);

    // The rest of the designed surface, kept for completeness: nothing in the game calls these.
    void RemoveListener(std::string_view route, IMessageHandler* handler);

private:
    std::map<std::string, std::vector<IMessageHandler*>, std::less<>> handlerLists;
};

// Runs a callback on a route for as long as this object lives. Components use CustomBehaviour::Subscribe instead.
class Subscription final : public IMessageHandler {
public:
    Subscription(std::string_view route, std::function<void()> callback);
    ~Subscription() override = default;
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;

    void MessageCallbackHandler(std::string_view route) override;

private:
    std::function<void()> mCallback;
};

}  // namespace gf
