// include_layers: checks that the quoted includes of engine/, game/, app/ and tools/ tell the
// truth about the layers.
//
//   include_layers SOURCE_DIR LAYER_FILE
//
// LAYER_FILE is written by the build (bk_write_layers in cmake/Brightkeep.cmake): one line per
// target, "<target> <folder or -> <linked targets...>". A folder's files may include files of
// their own folder and of every folder its target reaches through the links, nothing else; a
// file belongs to the deepest declared folder that holds it. Within game/, no two files may
// include each other, directly or round a circle (a file and its parts, `x.h`, `x.cpp`,
// `x.part.cpp`, count as one), except the circles the build lists as still open ("open-circle"
// lines): those are noted, and one that is no longer there is a fault, so the list only
// shrinks. Every fault is printed as "file:line: ..."; the exit status is 1 when there is any.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Target {
    std::string folder;  // empty for a target without a folder of its own (a group)
    std::vector<std::string> links;
};

struct Include {
    std::string to;  // source-relative path of the included file
    int line = 0;
};

const char* const kRoots[] = {"engine", "game", "app", "tools"};

std::map<std::string, Target> readLayers(const fs::path& file,
                                         std::vector<std::set<std::string>>& openCircles) {
    std::map<std::string, Target> targets;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string name;
        std::string folder;
        if (!(words >> name)) {
            continue;
        }
        if (name == "open-circle") {
            std::set<std::string> units;
            for (std::string unit; words >> unit;) {
                units.insert(unit);
            }
            openCircles.push_back(units);
            continue;
        }
        if (!(words >> folder)) {
            continue;
        }
        Target& t = targets[name];
        t.folder = folder == "-" ? std::string() : folder;
        for (std::string link; words >> link;) {
            t.links.push_back(link);
        }
    }
    return targets;
}

// The folders a folder's files may include: its own and those of every target its target
// reaches. A target that reaches itself is a circle between folders.
std::map<std::string, std::set<std::string>> allowedFolders(
    const std::map<std::string, Target>& targets, std::vector<std::string>& faults) {
    std::map<std::string, std::set<std::string>> allowed;
    for (const auto& [name, target] : targets) {
        if (target.folder.empty()) {
            continue;
        }
        std::set<std::string> seen;
        std::vector<std::string> todo(target.links.begin(), target.links.end());
        while (!todo.empty()) {
            const std::string next = todo.back();
            todo.pop_back();
            if (!seen.insert(next).second) {
                continue;
            }
            if (next == name) {
                faults.push_back("build: " + name + " reaches itself through its links");
            }
            auto it = targets.find(next);
            if (it == targets.end()) {
                continue;  // a library from outside the tree
            }
            if (!it->second.folder.empty()) {
                allowed[target.folder].insert(it->second.folder);
            }
            todo.insert(todo.end(), it->second.links.begin(), it->second.links.end());
        }
        allowed[target.folder].insert(target.folder);
    }
    return allowed;
}

bool under(const std::string& path, const std::string& folder) {
    return path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 &&
           path[folder.size()] == '/';
}

// The deepest declared folder holding `path`; empty when none does.
std::string ownerOf(const std::string& path,
                    const std::map<std::string, std::set<std::string>>& allowed) {
    std::string best;
    for (const auto& [folder, _] : allowed) {
        if (under(path, folder) && folder.size() > best.size()) {
            best = folder;
        }
    }
    return best;
}

std::vector<Include> includesOf(const fs::path& root, const std::string& rel) {
    static const std::regex kInclude(R"(^\s*#\s*include\s*"([^"]+)\")");
    std::vector<Include> out;
    std::ifstream in(root / rel);
    std::string text;
    int n = 0;
    while (std::getline(in, text)) {
        ++n;
        std::smatch m;
        if (!std::regex_search(text, m, kInclude)) {
            continue;
        }
        const std::string name = m[1].str();
        // Includes name files from the source root; a bare name is the including file's
        // neighbour.
        fs::path target = fs::path(name);
        if (!fs::exists(root / target)) {
            target = fs::path(rel).parent_path() / name;
        }
        out.push_back({target.lexically_normal().generic_string(), n});
    }
    return out;
}

// `game/dungeon/dungeon_ctrl.battle.cpp` -> `game/dungeon/dungeon_ctrl`.
std::string unitOf(const std::string& path) {
    const fs::path p(path);
    std::string stem = p.filename().string();
    stem = stem.substr(0, stem.find('.'));
    return (p.parent_path() / stem).generic_string();
}

// The circles of the unit graph: Tarjan's strongly connected components of two or more units,
// each given as one round path through it.
std::vector<std::vector<std::string>> circles(
    const std::map<std::string, std::set<std::string>>& edges) {
    std::map<std::string, int> index;
    std::map<std::string, int> low;
    std::set<std::string> onStack;
    std::vector<std::string> stack;
    std::vector<std::vector<std::string>> components;
    int counter = 0;
    std::function<void(const std::string&)> visit = [&](const std::string& v) {
        index[v] = low[v] = counter++;
        stack.push_back(v);
        onStack.insert(v);
        auto it = edges.find(v);
        if (it != edges.end()) {
            for (const std::string& w : it->second) {
                if (!index.count(w)) {
                    visit(w);
                    low[v] = std::min(low[v], low[w]);
                } else if (onStack.count(w)) {
                    low[v] = std::min(low[v], index[w]);
                }
            }
        }
        if (low[v] == index[v]) {
            std::vector<std::string> component;
            std::string w;
            do {
                w = stack.back();
                stack.pop_back();
                onStack.erase(w);
                component.push_back(w);
            } while (w != v);
            if (component.size() > 1) {
                components.push_back(component);
            }
        }
    };
    for (const auto& [v, _] : edges) {
        if (!index.count(v)) {
            visit(v);
        }
    }
    // One round path per component: from its first unit, breadth first back to it.
    std::vector<std::vector<std::string>> paths;
    for (auto& component : components) {
        std::sort(component.begin(), component.end());
        const std::set<std::string> inside(component.begin(), component.end());
        const std::string start = component.front();
        std::map<std::string, std::string> cameFrom;
        std::vector<std::string> frontier{start};
        std::string last;
        while (!frontier.empty() && last.empty()) {
            std::vector<std::string> next;
            for (const std::string& v : frontier) {
                for (const std::string& w : edges.at(v)) {
                    if (!inside.count(w)) {
                        continue;
                    }
                    if (w == start) {
                        last = v;
                        break;
                    }
                    if (!cameFrom.count(w)) {
                        cameFrom[w] = v;
                        next.push_back(w);
                    }
                }
                if (!last.empty()) {
                    break;
                }
            }
            frontier = next;
        }
        std::vector<std::string> path{start};
        for (std::string v = last; v != start; v = cameFrom[v]) {
            path.insert(path.begin() + 1, v);
        }
        path.push_back(start);
        // The rest of the tangle, after the round path.
        for (const std::string& v : component) {
            if (std::find(path.begin(), path.end(), v) == path.end()) {
                path.push_back("(also " + v + ")");
            }
        }
        paths.push_back(path);
    }
    return paths;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: include_layers SOURCE_DIR LAYER_FILE\n";
        return 2;
    }
    const fs::path root(argv[1]);
    std::vector<std::string> faults;
    std::vector<std::set<std::string>> openCircles;
    const auto targets = readLayers(argv[2], openCircles);
    if (targets.empty()) {
        std::cerr << "include_layers: no layers in " << argv[2] << "\n";
        return 2;
    }
    const auto allowed = allowedFolders(targets, faults);

    std::vector<std::string> files;
    for (const char* top : kRoots) {
        if (!fs::exists(root / top)) {
            continue;
        }
        for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
            const std::string ext = entry.path().extension().string();
            if (entry.is_regular_file() && (ext == ".h" || ext == ".cpp")) {
                files.push_back(fs::relative(entry.path(), root).generic_string());
            }
        }
    }
    std::sort(files.begin(), files.end());

    std::map<std::string, std::set<std::string>> unitEdges;
    std::map<std::pair<std::string, std::string>, std::string> edgeWhere;
    size_t checked = 0;
    for (const std::string& file : files) {
        const std::string owner = ownerOf(file, allowed);
        if (owner.empty()) {
            faults.push_back(file + ": belongs to no folder the build declares");
            continue;
        }
        const bool inGame = under(file, "game");
        if (inGame) {
            unitEdges[unitOf(file)];
        }
        for (const Include& inc : includesOf(root, file)) {
            ++checked;
            const std::string where = file + ":" + std::to_string(inc.line);
            if (!fs::exists(root / inc.to)) {
                faults.push_back(where + ": includes \"" + inc.to + "\", which is not in the tree");
                continue;
            }
            const std::string to = ownerOf(inc.to, allowed);
            if (to.empty()) {
                continue;  // tests and the like: not a layer, only their own rules
            }
            if (!allowed.at(owner).count(to)) {
                faults.push_back(where + ": " + owner + " includes " + inc.to + ", but " + owner +
                                 " does not build on " + to + " (see its links in the build)");
            }
            if (inGame && under(inc.to, "game")) {
                const std::string a = unitOf(file);
                const std::string b = unitOf(inc.to);
                if (a != b) {
                    unitEdges[a].insert(b);
                    edgeWhere.emplace(std::make_pair(a, b), where);
                }
            }
        }
    }
    std::vector<bool> openSeen(openCircles.size(), false);
    for (const auto& path : circles(unitEdges)) {
        std::string round;
        std::set<std::string> units;
        for (size_t i = 0; i < path.size(); ++i) {
            const bool aside = path[i].front() == '(';
            round += (i == 0 ? "" : aside ? " " : " -> ") + path[i];
            units.insert(aside ? path[i].substr(6, path[i].size() - 7) : path[i]);
        }
        const std::string where = edgeWhere[{path[0], path[1]}];
        const auto open = std::find(openCircles.begin(), openCircles.end(), units);
        if (open != openCircles.end()) {
            openSeen[static_cast<size_t>(open - openCircles.begin())] = true;
            std::cout << where << ": note: a circle still open (listed in the build): " << round
                      << "\n";
            continue;
        }
        faults.push_back(where + ": closes a circle of includes: " + round);
    }
    for (size_t i = 0; i < openCircles.size(); ++i) {
        if (!openSeen[i]) {
            std::string units;
            for (const std::string& u : openCircles[i]) {
                units += " " + u;
            }
            faults.push_back("build: the open circle" + units +
                             " is no longer as listed: strike it off (or list what is left)");
        }
    }
    for (const std::string& f : faults) {
        std::cout << f << "\n";
    }
    std::cout << "include_layers: " << files.size() << " files, " << checked << " includes, "
              << faults.size() << " faults\n";
    return faults.empty() ? 0 : 1;
}
