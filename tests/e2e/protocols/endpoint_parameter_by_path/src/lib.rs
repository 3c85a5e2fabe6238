mod proto;

pub use proto::LampProtocol;

pub fn serve(
    #[kestrion_endpoint_schema(crate::proto::LampProtocol)]
    #[kestrion_endpoint_server]
    server: KestrionEndpoint,
) {
}
