// SPDX-License-Identifier: GPL-3.0-or-later
// A session manager of the smallest kind (X11 session management, XSMP), for the tests:
// it takes the clients that register with it and, each time the trigger file appears, asks
// them to save themselves for a shutdown with any interaction allowed, as a desktop does when
// the user logs out. It then tells them that the shutdown is cancelled, when one of them
// cancelled it, or that they are to die. Every step is a line on the standard output.
// Usage: session-manager ADDRESS-FILE TRIGGER-FILE
// It writes the address for SESSION_MANAGER to ADDRESS-FILE once it listens.
#include <X11/ICE/ICElib.h>
#include <X11/SM/SMlib.h>
#include <sys/select.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

SmsConn client = nullptr;
bool cancelled = false;

void say(const char* line)
{
    std::printf("%s\n", line);
    std::fflush(stdout);
}

Bool anyLocalHost(char*) { return True; }

void ignoreIoError(IceConn) {}

Status registerClient(SmsConn conn, SmPointer, char* previousId)
{
    std::free(previousId);
    char* id = SmsGenerateClientID(conn);
    SmsRegisterClientReply(conn, id);
    std::free(id);
    SmsSaveYourself(conn, SmSaveLocal, False, SmInteractStyleNone, False);  // the first save, as the protocol asks
    client = conn;
    say("registered");
    return 1;
}

void interactRequest(SmsConn conn, SmPointer, int)
{
    say("interact-request");
    SmsInteract(conn);
}

void interactDone(SmsConn, SmPointer, Bool cancelShutdown)
{
    cancelled = cancelShutdown;
    say(cancelShutdown ? "interact-done cancel" : "interact-done");
}

void saveYourselfRequest(SmsConn, SmPointer, int, Bool, int, Bool, Bool) {}

void saveYourselfPhase2Request(SmsConn conn, SmPointer) { SmsSaveYourselfPhase2(conn); }

bool shuttingDown = false;

void saveYourselfDone(SmsConn conn, SmPointer, Bool)
{
    if (!shuttingDown)
        return;
    shuttingDown = false;
    if (cancelled) {
        SmsShutdownCancelled(conn);
        say("shutdown-cancelled");
    } else {
        SmsDie(conn);
        say("die");
    }
}

void closeConnection(SmsConn conn, SmPointer, int count, char** reasons)
{
    SmFreeReasons(count, reasons);
    IceConn ice = SmsGetIceConnection(conn);
    SmsCleanUp(conn);
    IceSetShutdownNegotiation(ice, False);
    IceCloseConnection(ice);
    if (conn == client)
        client = nullptr;
    say("closed");
}

void setProperties(SmsConn, SmPointer, int count, SmProp** properties)
{
    for (int i = 0; i < count; ++i)
        SmFreeProperty(properties[i]);
    std::free(properties);
}

void deleteProperties(SmsConn, SmPointer, int count, char** names)
{
    for (int i = 0; i < count; ++i)
        std::free(names[i]);
    std::free(names);
}

void getProperties(SmsConn conn, SmPointer) { SmsReturnProperties(conn, 0, nullptr); }

Status newClient(SmsConn, SmPointer, unsigned long* mask, SmsCallbacks* callbacks, char**)
{
    *mask = SmsRegisterClientProcMask | SmsInteractRequestProcMask | SmsInteractDoneProcMask
            | SmsSaveYourselfRequestProcMask | SmsSaveYourselfP2RequestProcMask | SmsSaveYourselfDoneProcMask
            | SmsCloseConnectionProcMask | SmsSetPropertiesProcMask | SmsDeletePropertiesProcMask
            | SmsGetPropertiesProcMask;
    callbacks->register_client.callback = registerClient;
    callbacks->interact_request.callback = interactRequest;
    callbacks->interact_done.callback = interactDone;
    callbacks->save_yourself_request.callback = saveYourselfRequest;
    callbacks->save_yourself_phase2_request.callback = saveYourselfPhase2Request;
    callbacks->save_yourself_done.callback = saveYourselfDone;
    callbacks->close_connection.callback = closeConnection;
    callbacks->set_properties.callback = setProperties;
    callbacks->delete_properties.callback = deleteProperties;
    callbacks->get_properties.callback = getProperties;
    return 1;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: session-manager ADDRESS-FILE TRIGGER-FILE\n");
        return 2;
    }
    // A lost client is an IO error of its connection, dropped in the loop below; libICE's own
    // handler would end the manager.
    IceSetIOErrorHandler(ignoreIoError);
    char error[256] = "";
    if (!SmsInitialize("lottery-tests", "1", newClient, nullptr, anyLocalHost, sizeof error, error)) {
        std::fprintf(stderr, "session-manager: %s\n", error);
        return 1;
    }
    int count = 0;
    IceListenObj* listeners = nullptr;
    if (!IceListenForConnections(&count, &listeners, sizeof error, error)) {
        std::fprintf(stderr, "session-manager: %s\n", error);
        return 1;
    }
    for (int i = 0; i < count; ++i)
        IceSetHostBasedAuthProc(listeners[i], anyLocalHost);
    char* address = IceComposeNetworkIdList(count, listeners);
    if (FILE* file = std::fopen(argv[1], "w")) {
        std::fprintf(file, "%s\n", address);
        std::fclose(file);
    }
    std::free(address);

    std::vector<IceConn> connections;
    for (;;) {
        fd_set readable;
        FD_ZERO(&readable);
        int highest = 0;
        const auto watch = [&](int fd) {
            FD_SET(fd, &readable);
            highest = fd > highest ? fd : highest;
        };
        for (int i = 0; i < count; ++i)
            watch(IceGetListenConnectionNumber(listeners[i]));
        for (IceConn c : connections)
            watch(IceConnectionNumber(c));
        timeval tick{0, 100000};
        select(highest + 1, &readable, nullptr, nullptr, &tick);

        for (int i = 0; i < count; ++i) {
            if (!FD_ISSET(IceGetListenConnectionNumber(listeners[i]), &readable))
                continue;
            IceAcceptStatus status;
            IceConn c = IceAcceptConnection(listeners[i], &status);
            if (!c)
                continue;
            while (IceConnectionStatus(c) == IceConnectPending)
                IceProcessMessages(c, nullptr, nullptr);
            if (IceConnectionStatus(c) == IceConnectAccepted)
                connections.push_back(c);
            else
                IceCloseConnection(c);
        }
        for (auto it = connections.begin(); it != connections.end();) {
            const IceProcessMessagesStatus status = FD_ISSET(IceConnectionNumber(*it), &readable)
                                                        ? IceProcessMessages(*it, nullptr, nullptr)
                                                        : IceProcessMessagesSuccess;
            if (status == IceProcessMessagesIOError) {
                // The client went away without a word, as a program that ended does.
                if (client && *it == SmsGetIceConnection(client)) {
                    SmsCleanUp(client);
                    client = nullptr;
                    say("lost");
                }
                IceSetShutdownNegotiation(*it, False);
                IceCloseConnection(*it);
                it = connections.erase(it);
                continue;
            }
            // A client that closed its connection: closeConnection closed it on our side too,
            // and libICE has freed it as the processing ended.
            if (status == IceProcessMessagesConnectionClosed) {
                it = connections.erase(it);
                continue;
            }
            if (IceConnectionStatus(*it) != IceConnectAccepted) {
                it = connections.erase(it);
                continue;
            }
            ++it;
        }
        if (client && !shuttingDown && access(argv[2], F_OK) == 0) {
            unlink(argv[2]);
            cancelled = false;
            shuttingDown = true;
            SmsSaveYourself(client, SmSaveBoth, True, SmInteractStyleAny, False);
            say("save-yourself shutdown");
        }
    }
}
