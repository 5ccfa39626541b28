/*
 * Delivers a route's name synchronously to the handlers registered for it. The lists hold raw
 * pointers and own nothing, so the base destructor of a handler takes it out of every list.
 * EmitMessage walks a copy of the list, which lets a callback add, remove or destroy handlers
 * while the message is going round.
 */
#include "framework/core/MessageManager.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace gf {

IMessageHandler::~IMessageHandler() {
    MessageManager::Instance().RemoveListenerAll(this);
}

MessageManager& MessageManager::Instance() {
    // Never destroyed: static listeners leave the bus while the process exits.
    static auto* const instance = new MessageManager;
    return *instance;
}

void MessageManager::AddListener(std::string_view route, IMessageHandler* handler) {
    std::vector<IMessageHandler*>& handlers = handlerLists[std::string(route)];
    if (std::ranges::count(handlers, handler) == 0) handlers.push_back(handler);
}

void MessageManager::RemoveListener(std::string_view route, IMessageHandler* handler) {
    if (const auto list = handlerLists.find(route); list != handlerLists.end()) std::erase(list->second, handler);
}

void MessageManager::RemoveListenerAll(IMessageHandler* handler) {
    for (auto& [route, handlers] : handlerLists) std::erase(handlers, handler);
}

void MessageManager::EmitMessage(std::string_view route) {
    const auto list = handlerLists.find(route);
    if (list == handlerLists.end()) return;
    const std::vector<IMessageHandler*> snapshot = list->second;
    for (IMessageHandler* handler : snapshot) {
        // The live list is asked again because an earlier callback may have destroyed this
        // handler. `list` stays valid meanwhile: routes are added to the map but not erased.
        if (std::ranges::count(list->second, handler) == 0) continue;
        Guarded("message listener: ", [&] { handler->MessageCallbackHandler(route); });
    }
}

Subscription::Subscription(std::string_view route, std::function<void()> callback) : mCallback(std::move(callback)) {
    MessageManager::Instance().AddListener(route, this);
}

void Subscription::MessageCallbackHandler(std::string_view) {
    // The callback may end this subscription.
    const std::function<void()> callback = mCallback;
    callback();
}

}  // namespace gf
