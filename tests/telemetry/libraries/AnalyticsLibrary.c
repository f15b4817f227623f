/* A stand-in for one of the maker's analytics libraries, built once per
 * variant (see CMakeLists.txt) under the library's own file name.
 *
 * What it answers comes from the file named by ZEL_TEST_ANALYTICS_BEHAVIOUR,
 * read again on every call, one rule a line; the first rule that fits wins:
 *
 *   <who> init <status>               what Initialize/InitializeEx answer
 *   <who> initdelay <milliseconds>    how long initialization takes
 *   <who> reply <command> <text>      the reply text of a command ("*": any)
 *   <who> noreply <command>           a null reply
 *
 * <who> is "*", the library id (WyxSDKCore) or the variant's tag (core-5).
 * Without a rule, initialization answers 0 and every command
 * {"_returnCode": 0}.
 *
 * Every call is appended to the file named by ZEL_TEST_ANALYTICS_LOG as one
 * record, written whole by one write:
 *
 *   @@ <tag> <entry> [<command>]
 *   <payload lines>
 *
 * The library keeps no state of its own, so concurrent calls are safe. */
#include <fcntl.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#define JOIN_(a, b) a##b
#define JOIN(a, b) JOIN_(a, b)
#define ENTRY(base) JOIN(base, JOIN(_, LIBRARY_ID))
#define TEXT_(x) #x
#define TEXT(x) TEXT_(x)
#define EXPORTED __attribute__((visibility("default")))

/* The version note the client reads as the file version: major.0.0.0. */
struct VersionNote {
    uint32_t nameSize;
    uint32_t descriptorSize;
    uint32_t type;
    char name[4];
    uint32_t signature;
    uint32_t versionMS;
    uint32_t versionLS;
};
__attribute__((section(".note.zel.version"), used, aligned(4))) static const struct VersionNote versionNote = {
    4, 12, 1, {'Z', 'e', 'l', '\0'}, 0xFEEF04BDu, (uint32_t)VERSION_MAJOR << 16, 0};

static void AppendRecord(const char* entry, const char* command, const char* payload)
{
    const char* log = getenv("ZEL_TEST_ANALYTICS_LOG");
    if (log == NULL) {
        return;
    }
    size_t size = strlen(LIBRARY_TAG) + strlen(entry) + (command ? strlen(command) : 0) +
                  (payload ? strlen(payload) : 0) + 16;
    char* record = malloc(size);
    if (record == NULL) {
        return;
    }
    int length = snprintf(record, size, "@@ %s %s%s%s\n%s%s", LIBRARY_TAG, entry, command ? " " : "",
                          command ? command : "", payload ? payload : "", payload && *payload ? "\n" : "");
    int file = open(log, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (file >= 0) {
        if (write(file, record, (size_t)length) != length) {
            /* A test that reads the log sees the record is missing. */
        }
        close(file);
    }
    free(record);
}

static int WhoFits(const char* who)
{
    return strcmp(who, "*") == 0 || strcmp(who, TEXT(LIBRARY_ID)) == 0 || strcmp(who, LIBRARY_TAG) == 0;
}

/* Finds the first rule of the kind that fits the command (NULL for init);
 * answers 1 with the rest of its line in a malloc'ed *rest, or 0. */
static int FindRule(const char* kind, const char* command, char** rest, char** foundKind)
{
    const char* path = getenv("ZEL_TEST_ANALYTICS_BEHAVIOUR");
    FILE* file = path != NULL ? fopen(path, "r") : NULL;
    if (file == NULL) {
        return 0;
    }
    char* line = NULL;
    size_t capacity = 0;
    int found = 0;
    while (!found && getline(&line, &capacity, file) > 0) {
        line[strcspn(line, "\n")] = '\0';
        char* save = NULL;
        char* who = strtok_r(line, " ", &save);
        char* what = strtok_r(NULL, " ", &save);
        if (who == NULL || what == NULL || !WhoFits(who)) {
            continue;
        }
        if (command == NULL) {
            if (strcmp(what, kind) != 0) {
                continue;
            }
        } else {
            if (strcmp(what, "reply") != 0 && strcmp(what, "noreply") != 0) {
                continue;
            }
            char* name = strtok_r(NULL, " ", &save);
            if (name == NULL || (strcmp(name, "*") != 0 && strcmp(name, command) != 0)) {
                continue;
            }
            *foundKind = strdup(what);
        }
        *rest = strdup(save != NULL ? save : "");
        found = 1;
    }
    free(line);
    fclose(file);
    return found;
}

static uint32_t InitStatus(void)
{
    char* rest = NULL;
    uint32_t status = 0;
    if (FindRule("initdelay", NULL, &rest, NULL)) {
        usleep((useconds_t)strtoul(rest, NULL, 10) * 1000u);
    }
    free(rest);
    rest = NULL;
    if (FindRule("init", NULL, &rest, NULL)) {
        status = (uint32_t)strtoul(rest, NULL, 10);
    }
    free(rest);
    return status;
}

EXPORTED uint32_t ENTRY(Initialize)(void)
{
    AppendRecord("Initialize", NULL, NULL);
    return InitStatus();
}

EXPORTED uint32_t ENTRY(InitializeEx)(const char* options)
{
    AppendRecord("InitializeEx", NULL, options);
    return InitStatus();
}

EXPORTED void ENTRY(Finalize)(void)
{
    AppendRecord("Finalize", NULL, NULL);
}

#ifndef WITHOUT_PROCESS_MESSAGE
EXPORTED const char* ENTRY(ProcessMessage)(const char* command, const char* payload)
{
    AppendRecord("ProcessMessage", command, payload);
    char* rest = NULL;
    char* kind = NULL;
    char* reply;
    if (FindRule(NULL, command, &rest, &kind)) {
        reply = strcmp(kind, "noreply") == 0 ? NULL : strdup(rest);
    } else {
        reply = strdup("{\"_returnCode\": 0}");
    }
    free(rest);
    free(kind);
    return reply;
}
#endif

EXPORTED void ENTRY(FreeMessage)(const char* reply)
{
    AppendRecord("FreeMessage", reply != NULL ? "reply" : "null", NULL);
    free((char*)reply);
}
