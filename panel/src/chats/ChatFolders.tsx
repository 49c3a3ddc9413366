// A chat list's folders: their pictures, their rows, the tiles that browse them and the tree that opens them.
import type { ComponentChildren } from "preact";
import type { Chat } from "../lib/chats.ts";
import { chatKey, isHomeFolder } from "../lib/chatWords.ts";
import { classes } from "../lib/classes.ts";
import { AiMark } from "../ui/AiMark.tsx";
import { GlobeIcon } from "../ui/cleanIcons.tsx";
import { FolderArt } from "../ui/FolderArt.tsx";
import { ChevronRightIcon } from "../ui/icons.tsx";
import { ChatMark } from "./ChatPreview.tsx";
import { ago, type ChatFolder, counted, folderAis, lastPart, newestChat } from "./chatList.ts";

const folderKinds = { desktop: "desktop", documents: "documents", downloads: "downloads" } as const;

function FolderPicture({ folder, small }: { folder: ChatFolder; small?: boolean }) {
  if (folder.site)
    return (
      <span class={classes("chats-site", small && "is-small")} aria-hidden="true">
        <GlobeIcon size={small ? 18 : 26} />
      </span>
    );
  const last = lastPart(folder.key).toLowerCase();
  const kind = isHomeFolder(folder.key)
    ? "home"
    : Object.hasOwn(folderKinds, last)
      ? folderKinds[last as keyof typeof folderKinds]
      : null;
  return (
    <span class={classes("chats-folder-art", small && "is-small")}>
      <FolderArt kind={kind} />
    </span>
  );
}

/** Up to two AIs of the newest chats, and how many more. */
function FolderMarks({ folder }: { folder: ChatFolder }) {
  const ais = folderAis(folder);
  if (folder.site || ais.length === 0) return null;
  return (
    <span class="chats-marks" aria-hidden="true">
      {ais.slice(0, 2).map((ai) => (
        <AiMark key={ai.id} kind={ai.id} name={ai.name} size={18} />
      ))}
      {ais.length > 2 && <span class="chats-marks-more">{`+${ais.length - 2}`}</span>}
    </span>
  );
}

/** Drawn only in the gallery, as is the row look that lists it: the window's lists are the lane and the plain look. */
export function FolderRow({ folder, onOpen }: { folder: ChatFolder; onOpen: () => void }) {
  const newest = newestChat(folder);
  return (
    <li>
      <button type="button" class="chats-row" title={folder.site ? undefined : folder.key} onClick={onOpen}>
        <span class="chats-lead chats-folder-lead">
          <FolderPicture folder={folder} small />
          <FolderMarks folder={folder} />
        </span>
        <span class="chats-words">
          <span class="chats-said" translate={false}>
            {lastPart(folder.name)}
          </span>
          {newest && (
            <span class="chats-sub" translate={false}>
              {newest.title}
            </span>
          )}
        </span>
        <span class="chats-time">
          {newest && ago(newest)}
          <span class="chats-tally">{folder.count}</span>
        </span>
      </button>
    </li>
  );
}

interface TilesProps {
  folders: readonly ChatFolder[];
  chats: readonly Chat[];
  marks: boolean;
  busyKey: string | null;
  onFolder: (key: string) => void;
  onChat: (chat: Chat) => void;
}

export function Tiles({ folders, chats, marks, busyKey, onFolder, onChat }: TilesProps) {
  const local = folders.filter(({ site }) => !site);
  const sites = folders.filter(({ site }) => site);
  const both = local.length > 0 && sites.length > 0;
  const group = (title: string | null, list: readonly ChatFolder[]) =>
    list.length > 0 && (
      <div class="chats-group" key={title ?? "all"}>
        {title && <h3 class="chats-head">{title}</h3>}
        <ul class="chats-tiles">
          {list.map((each) => (
            <li key={each.key}>
              <button
                type="button"
                class="chats-tile"
                title={each.site ? undefined : each.key}
                onClick={() => onFolder(each.key)}
              >
                <span class="chats-tile-art">
                  <FolderPicture folder={each} />
                  {marks && <FolderMarks folder={each} />}
                </span>
                <span class="chats-tile-name" translate={false}>
                  {lastPart(each.name)}
                </span>
                <span class="chats-tile-count">{counted(each.count, "chat")}</span>
              </button>
            </li>
          ))}
        </ul>
      </div>
    );
  return (
    <>
      {both ? [group("On this computer", local), group("On the web", sites)] : group(null, folders)}
      {chats.length > 0 && (
        <ul class="chats-tiles">
          {chats.map((chat) => (
            <li key={chatKey(chat)}>
              <button type="button" class="chats-tile is-chat" onClick={() => onChat(chat)}>
                <span class="chats-tile-art">
                  <ChatMark chat={chat} size={36} />
                </span>
                <span class="chats-tile-name" translate={false}>
                  {chat.title}
                </span>
                <span class="chats-tile-count">{busyKey === chatKey(chat) ? "Opening…" : ago(chat)}</span>
              </button>
            </li>
          ))}
        </ul>
      )}
    </>
  );
}

interface TreeProps {
  folders: readonly ChatFolder[];
  chats: readonly Chat[];
  /** Null when every folder is open. */
  open: ReadonlySet<string> | null;
  onToggle: (key: string) => void;
  row: (chat: Chat) => ComponentChildren;
  depth?: number;
}

export function FolderTree({ folders, chats, open, onToggle, row, depth = 0 }: TreeProps) {
  return (
    <ul class="ms-rows chats-list chats-tree" style={{ "--depth": depth }}>
      {folders.map((each) => {
        const unfolded = open === null || open.has(each.key);
        return (
          <li key={each.key}>
            <button
              type="button"
              class="chats-row chats-branch"
              aria-expanded={unfolded}
              title={each.site ? undefined : each.key}
              onClick={() => onToggle(each.key)}
            >
              <span class="chats-chevron" aria-hidden="true">
                <ChevronRightIcon />
              </span>
              <FolderPicture folder={each} small />
              <span class="chats-said" translate={false}>
                {lastPart(each.name)}
              </span>
              <span class="chats-tally">{each.count}</span>
            </button>
            {unfolded && (
              <FolderTree
                folders={each.folders}
                chats={each.chats}
                open={open}
                onToggle={onToggle}
                row={row}
                depth={depth + 1}
              />
            )}
          </li>
        );
      })}
      {chats.map(row)}
    </ul>
  );
}
