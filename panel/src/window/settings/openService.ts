// Which service's page is open inside Connections: the section's page and the banner over it both follow it.
import { useLayoutEffect, useState } from "preact/hooks";

let current: string | null = null;
const watchers = new Set<(id: string | null) => void>();

export function setOpenService(id: string | null) {
  current = id;
  for (const watcher of watchers) watcher(id);
}

export function useOpenService(): string | null {
  const [id, setId] = useState(current);
  useLayoutEffect(() => {
    watchers.add(setId);
    setId(current);
    return () => void watchers.delete(setId);
  }, []);
  return id;
}
