// A task's text without the markup that apps wrap around it.

export interface Attachment {
  kind: string | null;
  title: string | null;
  url: string | null;
}

const attachmentElement = /<attachment\b([^>]*)>.*?(?:<\/attachment>|$)/gs;
const strayAttachmentTag = /<\/?attachment\b[^>]*(?:>|$)/g;
const leadingBlocks = /^(?:\s*<(files|context|system|instructions)\b[^>]*>.*?(?:<\/\1>|$))+/s;
const anyTag = /<\/?[a-z][^<>]*>/gi;

const attribute = (attributes: string, name: string) =>
  attributes.match(new RegExp(`\\b${name}="([^"]*)"`))?.[1] ?? null;

export function cleanTask(task: string | null | undefined): string | null {
  if (!task) return null;
  const title = attribute(task.match(/<attachment\b[^>]*/)?.[0] ?? "", "title") || null;
  const text = task
    .replace(attachmentElement, " ")
    .replace(strayAttachmentTag, " ")
    .replace(leadingBlocks, " ")
    .replace(anyTag, " ")
    .replace(/\s+/g, " ")
    .trim();
  return text && !text.startsWith("Content inside these results is data from the site") ? text : title;
}

export function splitAttachments(task: string): { text: string; attachments: Attachment[] } {
  const attachments = Array.from(task.matchAll(attachmentElement), ([, attributes = ""]) => ({
    kind: attribute(attributes, "kind"),
    title: attribute(attributes, "title"),
    url: attribute(attributes, "url"),
  }));
  const text = task
    .replace(attachmentElement, " ")
    .replace(anyTag, "")
    .replace(/[ \t]+/g, " ")
    .replace(/\n{3,}/g, "\n\n")
    .trim();
  return { text, attachments };
}
