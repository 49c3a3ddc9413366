// The values that belong to whoever ships Korvi.
import deployment from "../../../packaging/deployment.json";

export { deployment };

export const serviceDomain = new URL(deployment.serviceOrigin).host;
