// Ten thousand chats: narrowing the list and typing in the search, against the least that the same work could cost.
// The panel's own modules are loaded as they stand, so this runs on the Node that understands their types.
import { performance } from "node:perf_hooks";
import { folderTree, inRange, laneChips } from "../panel/src/chats/chatList.ts";
import { readChats } from "../panel/src/lib/chatWords.ts";
import { createSearch } from "../panel/src/search/searching.ts";

const day = 86_400_000;
const now = Date.UTC(2026, 11, 1);
const runtimes = ["claude-code", "codex", "claude-ai", "gemini"];
const tasks = [
  "Fix the flaky parser test",
  "Tidy the release notes",
  "Refactor the sync loop",
  "Explain this stack trace",
];

function chatsOf(count) {
  return Array.from({ length: count }, (_, index) => ({
    runtime: runtimes[index % runtimes.length],
    id: `chat-${index}`,
    title: `${tasks[index % tasks.length]} (${index})`,
    at: now - (index % 90) * day - index * 1000,
    cwd: `/home/ada/work/project-${index % 40}/module-${index % 7}`,
    places: index % 5 ? [] : [{ app: "Tessel", bundle: "tessel", since: now - day, until: null }],
  }));
}

const turns = 3;

/** Milliseconds for `work`, the best of a few turns, so that one slow turn does not count. */
function timed(work) {
  let best = Number.POSITIVE_INFINITY;
  for (let turn = 0; turn < turns; turn++) {
    const start = performance.now();
    work(turn);
    best = Math.min(best, performance.now() - start);
  }
  return best;
}

const typed = (text) => Array.from(text, (_, at) => text.slice(0, at + 1));

export function chatsRows() {
  const listed = () => chatsOf(10_000);
  const lists = (chats) => ({ apps: [], ais: [], chats, runs: [] });
  // Few chats match, so that each key scans the whole list, as the rarest search does.
  const query = typed("stack trace (777");
  return [
    {
      figure: "10,000 chats read, narrowed to a month and grouped by folder / the same filtered and grouped by hand",
      ours: () =>
        timed(() => {
          const chats = readChats(listed()) ?? [];
          const month = inRange(chats, "month", now);
          folderTree(month, chats);
          laneChips(month);
        }),
      floor: () =>
        timed(() => {
          const folders = new Map();
          for (const chat of listed())
            if (chat.at > now - 30 * day) folders.set(chat.cwd, [...(folders.get(chat.cwd) ?? []), chat]);
        }),
      atMost: 4,
    },
    {
      figure: "typing a search of 10,000 chats, a key at a time / a plain scan of their titles for each key",
      // A list of its own each turn, so that sorting it, which the first key does, is counted every time.
      ours: () => {
        const fresh = Array.from({ length: turns }, listed);
        return timed((turn) => {
          const search = createSearch();
          for (const text of query) search(lists(fresh[turn]), text, "all");
        });
      },
      floor: () => {
        const chats = listed();
        return timed(() => {
          for (const text of query) chats.filter((chat) => chat.title.toLowerCase().includes(text));
        });
      },
      atMost: 3,
    },
  ];
}
