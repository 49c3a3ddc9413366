// Exports as ChatGPT and claude.ai give them, small, and the zip archives that they come in.
import { crc32, deflateRawSync } from "node:zlib";

const uuid = (digit: number) => `6a1b2c3d-0000-4000-8000-00000000000${digit}`;
export const chatgptIds = [uuid(1), uuid(2)];
export const claudeIds = [uuid(3), uuid(4)];

const seconds = (iso: string) => Date.parse(iso) / 1000;

/** A ChatGPT message node, in the tree that its conversation keeps them. */
function node(id: string, parent: string | null, children: string[], message: object | null) {
  return { id, parent, children, message: message && { id, create_time: seconds("2025-03-01T10:00:00Z"), ...message } };
}
const said = (role: string, parts: unknown[], more: object = {}) => ({
  author: { role, name: null, metadata: {} },
  content: { content_type: "text", parts },
  status: "finished_successfully",
  recipient: "all",
  metadata: {},
  ...more,
});

/** Two conversations: one with a tool's aside, a picture and an edited question; one of only a question. */
export function chatgptConversations(): object[] {
  const trip = {
    title: "Planning the Lisbon trip",
    create_time: seconds("2025-03-01T10:00:00Z"),
    update_time: seconds("2025-03-02T09:30:00.5Z"),
    mapping: {
      root: node("root", null, ["system"], null),
      system: node("system", "root", ["ask"], {
        ...said("system", [""]),
        metadata: { is_visually_hidden_from_conversation: true },
      }),
      ask: node("ask", "system", ["first", "edited"], said("user", ["Three days in Lisbon: what first?"])),
      first: node("first", "ask", [], said("assistant", ["Start in Alfama."])),
      edited: node("edited", "system", ["code"], {
        ...said("user", [
          { content_type: "image_asset_pointer", asset_pointer: "file-service://x" },
          "Four days, then.",
        ]),
        content: {
          content_type: "multimodal_text",
          parts: [{ content_type: "image_asset_pointer", asset_pointer: "file-service://x" }, "Four days, then."],
        },
      }),
      code: node("code", "edited", ["ran"], {
        ...said("assistant", ["print(4 * 24)"]),
        content: { content_type: "code", language: "python", text: "print(4 * 24)" },
        recipient: "python",
      }),
      ran: node("ran", "code", ["answer"], {
        ...said("tool", []),
        content: { content_type: "execution_output", text: "96" },
      }),
      answer: node("answer", "ran", [], said("assistant", ["Day one: **Alfama** and the castle."])),
    },
    moderation_results: [],
    current_node: "answer",
    plugin_ids: null,
    conversation_id: chatgptIds[0],
    conversation_template_id: null,
    gizmo_id: null,
    is_archived: false,
    safe_urls: [],
    default_model_slug: "gpt-4o",
    id: chatgptIds[0],
  };
  const empty = { ...trip, title: "New chat", mapping: { root: node("root", null, [], null) }, current_node: "root" };
  const short = {
    ...trip,
    title: "",
    update_time: seconds("2025-01-05T08:00:00Z"),
    mapping: {
      root: node("root", null, ["q"], null),
      q: node("q", "root", ["a"], said("user", ["What rhymes with orange?"])),
      a: node("a", "q", [], said("assistant", ["Almost nothing does."])),
    },
    current_node: "a",
    conversation_id: chatgptIds[1],
    id: chatgptIds[1],
  };
  return [trip, { ...empty, conversation_id: "e", id: "e" }, short];
}

const claudeMessage = (sender: string, at: string, content: object[], text = "") => ({
  uuid: `m-${at}`,
  text,
  content,
  sender,
  created_at: at,
  updated_at: at,
  attachments: [],
  files: [],
});

export function claudeConversations(): object[] {
  return [
    {
      uuid: claudeIds[0],
      name: "Sourdough starter schedule",
      summary: "",
      created_at: "2025-02-10T18:00:00.000000Z",
      updated_at: "2025-02-11T07:15:00.000000Z",
      account: { uuid: "acct" },
      chat_messages: [
        claudeMessage("human", "2025-02-10T18:00:00Z", [{ type: "text", text: "Feed it how often?", citations: [] }]),
        claudeMessage("assistant", "2025-02-10T18:00:05Z", [
          { type: "thinking", thinking: "The person bakes weekly." },
          { type: "tool_use", name: "web_search", input: { query: "starter" } },
          { type: "tool_result", content: [{ type: "text", text: "results" }] },
          { type: "text", text: "Twice a day at room temperature." },
        ]),
      ],
    },
    {
      uuid: claudeIds[1],
      name: "",
      created_at: "2025-01-20T12:00:00Z",
      updated_at: "2025-01-20T12:01:00Z",
      account: { uuid: "acct" },
      // An older export: the text alone.
      chat_messages: [
        claudeMessage("human", "2025-01-20T12:00:00Z", [], "Name a calm colour."),
        claudeMessage("assistant", "2025-01-20T12:01:00Z", [], "Sage green."),
      ],
    },
    { uuid: "nothing-said", name: "Untitled", chat_messages: [] },
  ];
}

interface Entry {
  name: string;
  data: Buffer | string;
  deflate?: boolean;
  flags?: number;
}

/** A zip archive: local headers, data, then the central directory, with the zip64 records when asked. */
export function zip(entries: Entry[], { zip64 = false } = {}): Buffer {
  const parts: Buffer[] = [];
  const directory: Buffer[] = [];
  let at = 0;
  for (const { name, data, deflate = true, flags = 0 } of entries) {
    const raw = Buffer.from(data);
    const packed = deflate ? deflateRawSync(raw) : raw;
    const named = Buffer.from(name);
    const local = Buffer.alloc(30);
    local.writeUInt32LE(0x04034b50, 0);
    local.writeUInt16LE(20, 4);
    local.writeUInt16LE(flags, 6);
    local.writeUInt16LE(deflate ? 8 : 0, 8);
    local.writeUInt32LE(crc32(raw), 14);
    local.writeUInt32LE(packed.length, 18);
    local.writeUInt32LE(raw.length, 22);
    local.writeUInt16LE(named.length, 26);
    const extra = Buffer.alloc(zip64 ? 28 : 0);
    if (zip64) {
      extra.writeUInt16LE(1, 0);
      extra.writeUInt16LE(24, 2);
      extra.writeBigUInt64LE(BigInt(raw.length), 4);
      extra.writeBigUInt64LE(BigInt(packed.length), 12);
      extra.writeBigUInt64LE(BigInt(at), 20);
    }
    const central = Buffer.alloc(46);
    central.writeUInt32LE(0x02014b50, 0);
    central.writeUInt16LE(45, 4);
    central.writeUInt16LE(20, 6);
    central.writeUInt16LE(flags, 8);
    central.writeUInt16LE(deflate ? 8 : 0, 10);
    central.writeUInt32LE(crc32(raw), 16);
    central.writeUInt32LE(zip64 ? 0xffffffff : packed.length, 20);
    central.writeUInt32LE(zip64 ? 0xffffffff : raw.length, 24);
    central.writeUInt16LE(named.length, 28);
    central.writeUInt16LE(extra.length, 30);
    central.writeUInt32LE(zip64 ? 0xffffffff : at, 42);
    directory.push(central, named, extra);
    parts.push(local, named, packed);
    at += local.length + named.length + packed.length;
  }
  const listed = Buffer.concat(directory);
  const end = Buffer.alloc(22);
  end.writeUInt32LE(0x06054b50, 0);
  end.writeUInt16LE(zip64 ? 0xffff : entries.length, 8);
  end.writeUInt16LE(zip64 ? 0xffff : entries.length, 10);
  end.writeUInt32LE(listed.length, 12);
  end.writeUInt32LE(zip64 ? 0xffffffff : at, 16);
  if (!zip64) return Buffer.concat([...parts, listed, end]);

  const record = Buffer.alloc(56);
  record.writeUInt32LE(0x06064b50, 0);
  record.writeBigUInt64LE(44n, 4);
  record.writeBigUInt64LE(BigInt(entries.length), 24);
  record.writeBigUInt64LE(BigInt(entries.length), 32);
  record.writeBigUInt64LE(BigInt(listed.length), 40);
  record.writeBigUInt64LE(BigInt(at), 48);
  const locator = Buffer.alloc(20);
  locator.writeUInt32LE(0x07064b50, 0);
  locator.writeBigUInt64LE(BigInt(at + listed.length), 8);
  locator.writeUInt32LE(1, 16);
  return Buffer.concat([...parts, listed, record, locator, end]);
}
