const SERVER_PERMISSIONS: &[&str] = &["network"];

#[derive(KestrionAvroDecode)]
pub struct Station {
    #[kestrion_endpoint_server]
    #[kestrion_permissions(SERVER_PERMISSIONS)]
    #[kestrion_permissions(NOT_DECLARED)]
    pub payload: Vec<u8>,
}
