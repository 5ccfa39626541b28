/*
 * Resolves the machine's own host name and turns each resulting address into numeric text.
 */
#include "services/NetHelper.h"

#include <netdb.h>
#include <unistd.h>

#include <climits>
#include <memory>

namespace gf::NetHelper {

std::vector<std::string> GetAddressIPs() {
    char hostName[HOST_NAME_MAX + 1] = {};
    // Naming one socket type keeps each address from coming once for every type.
    const addrinfo hints{.ai_socktype = SOCK_STREAM};
    addrinfo* first = nullptr;
    // The buffer is one longer than the length passed and starts zeroed, so the name is terminated
    // even at full length. Either call failing gives an empty list.
    if (gethostname(hostName, HOST_NAME_MAX) != 0 || getaddrinfo(hostName, nullptr, &hints, &first) != 0) return {};
    const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> owner(first, freeaddrinfo);

    std::vector<std::string> addresses;
    for (const addrinfo* entry = first; entry; entry = entry->ai_next) {
        char text[NI_MAXHOST];
        // NI_NUMERICHOST asks for the address itself, not a name looked up for it. An entry that
        // cannot be converted is skipped.
        if (getnameinfo(entry->ai_addr, entry->ai_addrlen, text, sizeof text, nullptr, 0, NI_NUMERICHOST) == 0) {
            addresses.emplace_back(text);
        }
    }
    return addresses;
}

}  // namespace gf::NetHelper
