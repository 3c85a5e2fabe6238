const SERVER_PERMISSIONS: &[&str] = &["network", "storage"];
const SERVE_PERMISSIONS: [&str; 1] = ["network"];

#[derive(KestrionAvroDecode)]
pub struct Station {
    #[kestrion_endpoint_server]
    #[kestrion_permissions(SERVER_PERMISSIONS)]
    pub server: KestrionEndpoint,
    pub client: Option<KestrionEndpoint>,
}

pub fn serve(
    #[kestrion_permissions(SERVE_PERMISSIONS)]
    #[kestrion_endpoint_server]
    server: Option<KestrionEndpoint>,
) {}
