// A TCP proxy between MQTT clients and a broker that loses chosen messages,
// for the network tests:
//
//   mqttproxy LISTEN-PORT BROKER-PORT [--drop TYPE:N,N,...]
//
// Everything is passed on unchanged, except that of the messages a client
// publishes on a ".../frame" topic whose frame has the message type TYPE,
// the N-th ones (counted from 1) are lost; the client gets its
// acknowledgement as if the broker had taken them. Both ports are on the
// loopback address. It serves until it is stopped.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace {

struct Link {
    int client = -1, broker = -1;
    std::vector<uint8_t> pending;   // client bytes not yet a whole packet
    bool v5 = false;                // the client's CONNECT asked for MQTT 5
};

int g_brokerPort = 0;
int g_dropType = -1;
std::set<int> g_dropNumbers;
int g_seen = 0;

int Listen(int port) {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    int yes = 1;
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || listen(fd, 8) != 0)
        return -1;
    return fd;
}

int ConnectBroker() {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(g_brokerPort));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (fd < 0 || connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
        if (fd >= 0)
            close(fd);
        return -1;
    }
    return fd;
}

bool SendAll(int fd, const uint8_t* p, size_t n) {
    while (n > 0) {
        ssize_t w = send(fd, p, n, MSG_NOSIGNAL);
        if (w <= 0)
            return false;
        p += w;
        n -= static_cast<size_t>(w);
    }
    return true;
}

// The length of the whole packet at p (header included), 0 while incomplete.
size_t PacketLength(const uint8_t* p, size_t n) {
    size_t remaining = 0;
    int shift = 0;
    for (size_t i = 1; i < n && i <= 4; ++i) {
        remaining |= static_cast<size_t>(p[i] & 0x7F) << shift;
        shift += 7;
        if (!(p[i] & 0x80)) {
            size_t total = 1 + i + remaining;
            return total <= n ? total : 0;
        }
    }
    return 0;
}

// The variable byte integer at p[*at] (at most four bytes); *at moves past it.
size_t ReadVarint(const uint8_t* p, size_t n, size_t* at) {
    size_t value = 0;
    int shift = 0;
    for (size_t start = *at; *at < n && *at < start + 4; ++*at, shift += 7) {
        value |= static_cast<size_t>(p[*at] & 0x7F) << shift;
        if (!(p[*at] & 0x80))
            break;
    }
    ++*at;
    return value;
}

// A CONNECT's protocol level ("MQTT" 4 or 5), 0 for another packet.
int ProtocolLevel(const uint8_t* p, size_t n) {
    if ((p[0] >> 4) != 1)
        return 0;
    size_t at = 1;
    ReadVarint(p, n, &at);
    if (at + 2 > n)
        return 0;
    at += 2 + static_cast<size_t>(p[at] << 8 | p[at + 1]);
    return at < n ? p[at] : 0;
}

// Whether a client's packet is to be lost; the acknowledgement it then
// expects goes into ack.
bool Drop(const uint8_t* p, size_t n, bool v5, std::vector<uint8_t>* ack) {
    if ((p[0] >> 4) != 3 || g_dropType < 0)
        return false;
    int qos = (p[0] >> 1) & 3;
    size_t at = 1;
    ReadVarint(p, n, &at);
    if (at + 2 > n)
        return false;
    size_t topicLength = static_cast<size_t>(p[at] << 8 | p[at + 1]);
    std::string topic(reinterpret_cast<const char*>(p + at + 2), topicLength < n - at - 2 ? topicLength : 0);
    at += 2 + topicLength;
    uint16_t id = 0;
    if (qos > 0) {
        if (at + 2 > n)
            return false;
        id = static_cast<uint16_t>(p[at] << 8 | p[at + 1]);
        at += 2;
    }
    if (v5) {
        // the properties' length, then the properties
        size_t length = ReadVarint(p, n, &at);
        at += length;
    }
    bool frame = topic.size() > 6 && topic.compare(topic.size() - 6, 6, "/frame") == 0;
    if (!frame || at + 5 > n || p[at + 4] != g_dropType)
        return false;
    ++g_seen;
    if (!g_dropNumbers.count(g_seen))
        return false;
    std::fprintf(stderr, "mqttproxy: lost message %d of type %d on %s\n", g_seen, g_dropType, topic.c_str());
    if (qos == 1)
        *ack = {0x40, 0x02, static_cast<uint8_t>(id >> 8), static_cast<uint8_t>(id & 0xFF)};
    else if (qos == 2)
        *ack = {0x50, 0x02, static_cast<uint8_t>(id >> 8), static_cast<uint8_t>(id & 0xFF)};
    return true;
}

// Passes the whole packets of the client's bytes on; false when a side
// closed.
bool FromClient(Link* l, const uint8_t* bytes, size_t n) {
    l->pending.insert(l->pending.end(), bytes, bytes + n);
    size_t at = 0;
    while (at < l->pending.size()) {
        size_t length = PacketLength(l->pending.data() + at, l->pending.size() - at);
        if (!length)
            break;
        std::vector<uint8_t> ack;
        if (int level = ProtocolLevel(l->pending.data() + at, length))
            l->v5 = level == 5;
        if (Drop(l->pending.data() + at, length, l->v5, &ack)) {
            if (!ack.empty() && !SendAll(l->client, ack.data(), ack.size()))
                return false;
        } else if (!SendAll(l->broker, l->pending.data() + at, length)) {
            return false;
        }
        at += length;
    }
    l->pending.erase(l->pending.begin(), l->pending.begin() + static_cast<long>(at));
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: mqttproxy LISTEN-PORT BROKER-PORT [--drop TYPE:N,N,...]\n");
        return 2;
    }
    int listenPort = std::atoi(argv[1]);
    g_brokerPort = std::atoi(argv[2]);
    for (int i = 3; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--drop") == 0) {
            char* spec = argv[++i];
            g_dropType = std::atoi(spec);
            char* list = std::strchr(spec, ':');
            for (char* p = list ? list + 1 : nullptr; p && *p;) {
                g_dropNumbers.insert(std::atoi(p));
                p = std::strchr(p, ',');
                if (p)
                    ++p;
            }
        }
    int server = Listen(listenPort);
    if (server < 0) {
        std::fprintf(stderr, "mqttproxy: can't listen on port %d\n", listenPort);
        return 1;
    }
    std::vector<Link> links;
    for (;;) {
        std::vector<pollfd> fds{{server, POLLIN, 0}};
        for (const Link& l : links) {
            fds.push_back({l.client, POLLIN, 0});
            fds.push_back({l.broker, POLLIN, 0});
        }
        if (poll(fds.data(), fds.size(), -1) < 0)
            continue;
        if (fds[0].revents & POLLIN) {
            int client = accept(server, nullptr, nullptr);
            int broker = client >= 0 ? ConnectBroker() : -1;
            if (broker >= 0)
                links.push_back({client, broker, {}, false});
            else if (client >= 0)
                close(client);
        }
        std::vector<Link> kept;
        // A link accepted in this round was not polled yet.
        size_t polled = (fds.size() - 1) / 2;
        for (size_t i = 0; i < links.size(); ++i) {
            Link& l = links[i];
            bool alive = true;
            uint8_t buffer[65536];
            if (i >= polled) {
                kept.push_back(l);
                continue;
            }
            if (fds[1 + 2 * i].revents & (POLLIN | POLLHUP | POLLERR)) {
                ssize_t r = recv(l.client, buffer, sizeof buffer, 0);
                alive = r > 0 && FromClient(&l, buffer, static_cast<size_t>(r));
            }
            if (alive && (fds[2 + 2 * i].revents & (POLLIN | POLLHUP | POLLERR))) {
                ssize_t r = recv(l.broker, buffer, sizeof buffer, 0);
                alive = r > 0 && SendAll(l.client, buffer, static_cast<size_t>(r));
            }
            if (alive) {
                kept.push_back(l);
            } else {
                close(l.client);
                close(l.broker);
            }
        }
        links.swap(kept);
    }
}
