// A picture of an app's own site, for apps that have no listing: asked for once per address in a window's life.
import { useEffect, useState } from "preact/hooks";

const asked = new Map<string, Promise<string | null>>();

function siteShot(address: string, take: (url: string) => Promise<string | null>): Promise<string | null> {
  let shot = asked.get(address);
  if (!shot) {
    shot = take(address).catch(() => null);
    asked.set(address, shot);
  }
  return shot;
}

/** For the tests: a new window's life. */
export const forgetSiteShots = () => asked.clear();

export function useSiteShot(address: string | null, take: (url: string) => Promise<string | null>): string | null {
  const [shot, setShot] = useState<{ address: string; image: string | null } | null>(null);
  useEffect(() => {
    if (!address) return;
    let wanted = true;
    siteShot(address, take).then((image) => wanted && setShot({ address, image }));
    return () => {
      wanted = false;
    };
  }, [address, take]);
  return shot?.address === address ? shot.image : null;
}
