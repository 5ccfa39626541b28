#pragma once

#include <functional>
#include <string>

#include "engine/scene/Routine.h"

namespace gf {

// Texts from files and servers, and mail. A reader logs its failure and answers an empty text.
namespace EngineHelper {

// The rest of the designed surface, kept for completeness: nothing in the game calls these.
Routine GetTextForRemote(std::string url, std::function<void(const std::string&)> callback);
// A UTF-8 file, less its byte-order mark.
std::string GetTextForFullPath(const std::string& fullPath);
// A table below the game's assets, named without its ".csv".
std::string GetTextForReadOnlyData(const std::string& fullPath);
// Sends one mail over TLS from a background thread, logging in as `fromEmail`.
void SendEmail(const std::string& smtpAddress, int port, const std::string& subject, const std::string& toEmail,
               const std::string& fromEmail, const std::string& password, const std::string& content);
// The hardware address of the first network interface that has one, in hexadecimal; or an empty text.
std::string GetMacAddress();

}  // namespace EngineHelper

}  // namespace gf
