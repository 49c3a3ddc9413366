// Reading one file out of a zip archive, from its central directory: stored and deflated entries only, within limits.
import { closeSync, fstatSync, openSync, readSync } from "node:fs";
import { crc32, inflateRawSync } from "node:zlib";

/** @typedef {{ name: string, method: number, flags: number, crc: number, packed: number, size: number, at: number }} ZipEntry */

const endSignature = 0x06054b50;
const end64Signature = 0x06064b50;
const locator64Signature = 0x07064b50;
const entrySignature = 0x02014b50;
const localSignature = 0x04034b50;
const longestComment = 0xffff;
const mostEntries = 100_000;
const longestDirectory = 64 * 1024 * 1024;
const stored = 0;
const deflated = 8;

/** @param {string} sentence */
const refuse = (sentence) => {
  throw new Error(sentence);
};

const damaged = "That zip is damaged: Korvi can't read its list of files.";

/** @type {(file: number, at: number, length: number) => Buffer} */
function readAt(file, at, length) {
  const buffer = Buffer.alloc(length);
  let done = 0;
  while (done < length) {
    const read = readSync(file, buffer, done, length - done, at + done);
    if (read === 0) refuse(damaged);
    done += read;
  }
  return buffer;
}

/** @type {(buffer: Buffer, at: number) => number} */
function eightBytes(buffer, at) {
  const value = buffer.readBigUInt64LE(at);
  return value > BigInt(Number.MAX_SAFE_INTEGER) ? refuse(damaged) : Number(value);
}

/** Where the central directory lies, and how many entries it holds. */
function findDirectory(/** @type {number} */ file, /** @type {number} */ length) {
  const tailLength = Math.min(length, 22 + longestComment);
  const tail = readAt(file, length - tailLength, tailLength);
  let end = -1;
  for (let at = tailLength - 22; at >= 0 && end < 0; at--) if (tail.readUInt32LE(at) === endSignature) end = at;
  if (end < 0) refuse(damaged);
  if (tail.readUInt16LE(end + 4) !== 0 || tail.readUInt16LE(end + 6) !== 0)
    refuse("That zip is split over several files: choose one that is whole.");
  let count = tail.readUInt16LE(end + 10);
  let size = tail.readUInt32LE(end + 12);
  let at = tail.readUInt32LE(end + 16);
  if (count === 0xffff || size === 0xffffffff || at === 0xffffffff) {
    // Zip64: the locator just before the end record says where the larger one lies.
    if (end < 20 || tail.readUInt32LE(end - 20) !== locator64Signature) refuse(damaged);
    const record = readAt(file, eightBytes(tail, end - 12), 56);
    if (record.readUInt32LE(0) !== end64Signature) refuse(damaged);
    count = eightBytes(record, 32);
    size = eightBytes(record, 40);
    at = eightBytes(record, 48);
  }
  if (count > mostEntries)
    refuse(`That zip holds more than ${mostEntries.toLocaleString("en")} files, more than Korvi reads.`);
  if (size > longestDirectory || at + size > length) refuse(damaged);
  return { count, size, at };
}

/**
 * A zip64 entry keeps its larger sizes in an extra field, in this order, for each that is too large for its place.
 * @param {Buffer} extra
 * @param {{ size: number, packed: number, at: number }} entry
 */
function widen(extra, entry) {
  for (let at = 0; at + 4 <= extra.length; ) {
    const kind = extra.readUInt16LE(at);
    const length = extra.readUInt16LE(at + 2);
    if (kind === 1) {
      let field = at + 4;
      for (const key of /** @type {const} */ (["size", "packed", "at"]))
        if (entry[key] === 0xffffffff) {
          if (field + 8 > at + 4 + length) refuse(damaged);
          entry[key] = eightBytes(extra, field);
          field += 8;
        }
      return;
    }
    at += 4 + length;
  }
}

/**
 * Every entry of the archive, as its central directory lists them.
 * @param {number} file
 * @returns {ZipEntry[]}
 */
function listEntries(file) {
  const { count, size, at } = findDirectory(file, fstatSync(file).size);
  const directory = readAt(file, at, size);
  const entries = [];
  for (let offset = 0, index = 0; index < count; index++) {
    if (offset + 46 > directory.length || directory.readUInt32LE(offset) !== entrySignature) refuse(damaged);
    const nameLength = directory.readUInt16LE(offset + 28);
    const extraLength = directory.readUInt16LE(offset + 30);
    const commentLength = directory.readUInt16LE(offset + 32);
    const next = offset + 46 + nameLength + extraLength + commentLength;
    if (next > directory.length) refuse(damaged);
    const entry = {
      // Names that are not marked as UTF-8 are in an old code page, which agrees with it on the letters we look for.
      name: directory.toString("utf8", offset + 46, offset + 46 + nameLength),
      flags: directory.readUInt16LE(offset + 8),
      method: directory.readUInt16LE(offset + 10),
      crc: directory.readUInt32LE(offset + 16),
      packed: directory.readUInt32LE(offset + 20),
      size: directory.readUInt32LE(offset + 24),
      at: directory.readUInt32LE(offset + 42),
    };
    widen(directory.subarray(offset + 46 + nameLength, offset + 46 + nameLength + extraLength), entry);
    entries.push(entry);
    offset = next;
  }
  return entries;
}

/**
 * The whole of one entry.
 * @param {number} file
 * @param {ZipEntry} entry
 * @param {number} longest bytes that it may unpack to
 */
function unpack(file, entry, longest) {
  const { name, flags, method, packed, size } = entry;
  if (flags & 1) refuse("That zip is locked with a password, which Korvi can't open.");
  if (method !== stored && method !== deflated) refuse(`That zip packs ${name} in a way Korvi can't unpack.`);
  // Deflate adds a few bytes a block at most, so a larger packed size is a lie that would take the memory.
  if (size > longest || packed > longest + 65_536)
    refuse(`${name} in that zip is larger than Korvi reads (${Math.round(longest / 2 ** 20)} MB).`);
  const local = readAt(file, entry.at, 30);
  if (local.readUInt32LE(0) !== localSignature) refuse(damaged);
  const start = entry.at + 30 + local.readUInt16LE(26) + local.readUInt16LE(28);
  const data = readAt(file, start, packed);
  let whole;
  try {
    whole = method === stored ? data : inflateRawSync(data, { maxOutputLength: Math.max(size, 1) });
  } catch {
    whole = null;
  }
  if (!whole || whole.length !== size || crc32(whole) !== entry.crc)
    refuse(`That zip is damaged: ${name} doesn't unpack whole.`);
  return whole;
}

/** @param {Buffer} start the first bytes of a file */
export const isZip = (start) => start.length >= 4 && [localSignature, endSignature].includes(start.readUInt32LE(0));

/**
 * The entry that `choose` picks among the archive's, unpacked; none when it picks none.
 * @param {string} path
 * @param {(entries: ZipEntry[]) => ZipEntry | undefined} choose
 * @param {number} longest
 */
export function readFromZip(path, choose, longest) {
  const file = openSync(path, "r");
  try {
    const entry = choose(listEntries(file));
    return entry && { name: entry.name, data: unpack(file, entry, longest) };
  } finally {
    closeSync(file);
  }
}
