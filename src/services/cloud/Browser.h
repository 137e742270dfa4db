/*
 * Offers one static call for opening a web page.
 */
#pragma once

#include <string>

namespace services {

class Browser {
public:
    static void OpenWebsite(const std::string& url);
};

}  // namespace services
