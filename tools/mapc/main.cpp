// mapc: compiles one stage or backdrop source into the FMF map the game loads.
#include <cstdio>
#include <fstream>
#include <sstream>

#include "stage_compile.h"
#include "stage_source.h"

// Exit status is 2 for a wrong argument count and 1 for an unreadable source, a parse or compile
// error, or a failed write; only a written map gives 0.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: mapc SOURCE.txt OUTPUT.fmf\n");
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::fprintf(stderr, "mapc: cannot read %s\n", argv[1]);
        return 1;
    }
    std::stringstream text;
    text << in.rdbuf();
    SourceKind kind;
    StageDraft stage;
    BackdropDraft backdrop;
    std::string error;
    CompiledMap map;
    bool ok = parseSource(text.str(), kind, stage, backdrop, error);
    if (ok && kind == SourceKind::Stage) ok = compileStage(stage, map, error);
    if (ok && kind == SourceKind::Backdrop) compileBackdrop(backdrop, map);
    if (!ok) {
        std::fprintf(stderr, "%s:%s\n", argv[1], error.c_str());
        return 1;
    }
    if (!writeFmfFile(argv[2], map.header, map.data.data())) {
        std::fprintf(stderr, "mapc: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
