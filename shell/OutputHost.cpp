/*
 * Keeps one program-wide host, with empty callbacks until SetOutputHost replaces it.
 */
#include "shell/OutputHost.h"

namespace {

TOutputHost& installedHost()
{
    static TOutputHost host;
    return host;
}

}  // namespace

void SetOutputHost(TOutputHost host)
{
    installedHost() = std::move(host);
}

const TOutputHost& OutputHost()
{
    return installedHost();
}
